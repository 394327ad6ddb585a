/*
 * Draws the trail with a fixed set of ghosts, built on the first frame as picture-only copies of
 * the character's object tree. The trail routine takes a ghost from the front of the queue at each
 * interval, places it on the character and starts a second routine, which hides it after its
 * lifetime and puts it at the back. Showing a ghost updates its placement and colour but not its
 * sprites or the pose of its parts, which stay as first copied.
 */
#include "foundation/core/AfterimageGhost.h"

#include "engine/render/SpriteRenderer.h"
#include "foundation/core/Util.h"

using namespace Engine;

namespace {

constexpr float kGhostScale = 0.9f;
constexpr int kBehindTheCharacter = -1;

/// Copies only what is seen, so nothing in the copy moves or acts.
void CopyStill(const Object& from, Object& to) {
    if (const auto* source = from.GetComponent<SpriteRenderer>()) {
        auto& sprite = to.AddComponent<SpriteRenderer>();
        sprite.m_sprite = source->m_sprite;
        sprite.m_sortingOrder = source->m_sortingOrder;
        sprite.m_mode = source->m_mode;
        sprite.m_size = source->m_size;
        sprite.SetEnabled(source->IsEnabled());
    }
    if (const auto* group = from.GetComponent<SortingGroup>()) {
        to.AddComponent<SortingGroup>().m_sortingOrder = group->m_sortingOrder;
    }
    for (const Object* child : from.Children()) {
        Object& part = to.AddChild(child->Name(), child->LocalPosition());
        part.SetLocalRotation(child->LocalRotation());
        part.SetLocalScale(child->LocalScale());
        // Copies the child's own switch, so a part hidden on the character is hidden in the ghost
        // too.
        part.SetActive(child->IsActiveSelf());
        CopyStill(*child, part);
    }
}

}  // namespace

void AfterimageGhost::OnFirstFrame() {
    for (int i = 0; i < maxGhostCount; ++i) {
        Object& ghost = Object::Create("Ghost_" + std::to_string(i));
        ghost.SetActive(false);
        CopyStill(*characterRoot, ghost);
        // CopyStill may have brought over the character's own SortingGroup, so that one is reused
        // and its order replaced.
        Util::GetOrAddComponent<SortingGroup>(ghost).m_sortingOrder = kBehindTheCharacter;
        availableGhosts.emplace_back(ghost);
    }
    StartRoutine(coTrail());
}

void AfterimageGhost::ShowGhost() {
    // With the default settings a ghost is out for 0.5 seconds and one is taken every 0.1, so
    // about 5 of the 10 are in use. When none is idle, this copy is skipped.
    if (availableGhosts.empty() || !characterRoot) return;
    const Ref<Object> ghost = availableGhosts.front();
    availableGhosts.pop_front();
    // A destroyed ghost has already left the queue and is not replaced.
    if (!ghost) return;

    Vec3 scale = characterRoot->LocalScale() * kGhostScale;
    // With a root scale of 1 and a negative checked x, the ghost's x scale becomes -0.9.
    if (m_scaleCheck && m_scaleCheck->LocalScale().x < 0) scale.x = -scale.x;
    ghost->SetPosition(characterRoot->Position());
    ghost->SetRotation(characterRoot->Rotation());
    ghost->SetLocalScale(scale);
    ghost->SetActive(true);
    for (SpriteRenderer* sprite : ghost->GetComponentsInChildren<SpriteRenderer>()) sprite->m_color = ghostColor;
    StartRoutine(coHide(ghost));
}

Routine AfterimageGhost::coTrail() {
    for (;;) {
        ShowGhost();
        co_await Seconds{interval};
    }
}

Routine AfterimageGhost::coHide(Ref<Object> ghost) {
    co_await Seconds{ghostLifetime};
    if (!ghost || !ghost->IsActiveSelf()) co_return;
    ghost->SetActive(false);
    availableGhosts.push_back(ghost);
}
