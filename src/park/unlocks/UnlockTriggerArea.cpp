/*
 * The keeper's entry into the pad's volume starts the unlock condition and his exit ends it; when
 * the condition raises its event, the pad hides itself and unlocks its zone. The condition is
 * resolved at creation, because the enable and disable handlers subscribe to it. On the first
 * frame the pad can also swap its volume for a copy of a reference collider.
 */
#include "park/unlocks/UnlockTriggerArea.h"

#include "engine/physics/Collider.h"
#include "park/unlocks/UnlockResource.h"
#include "park/unlocks/UnlockZone.h"

using namespace Engine;

namespace Game {

void UnlockTriggerArea::OnUnlocked() {
    GetObject().SetActive(false);
    if (m_zone) m_zone->Unlock();
}

void UnlockTriggerArea::OnCreate() {
    if (!m_unlockResource) m_unlockResource = GetObject().GetComponentInParents<UnlockResource>();
}

void UnlockTriggerArea::OnEnable() {
    if (m_unlockResource) m_unlockResource->eventUnlocked.Add(this, &UnlockTriggerArea::OnUnlocked);
}

void UnlockTriggerArea::OnDisable() {
    // Mirrors OnEnable, so that switching the pad off and on again leaves one subscription, not
    // two, and OnUnlocked runs once per event.
    if (m_unlockResource) m_unlockResource->eventUnlocked.RemoveAll(this);
}

void UnlockTriggerArea::OnFirstFrame() {
    onTriggerEnter = {this, [this](Collider& other) {
                          if (IsKeeper(other) && m_unlockResource) m_unlockResource->CheckStart();
                      }};
    onTriggerExit = {this, [this](Collider& other) {
                         if (IsKeeper(other) && m_unlockResource) m_unlockResource->CheckEnd();
                     }};
    if (!m_collider) m_collider = GetComponent<Collider>();
    if (!m_referenceCollider) return;

    if (m_collider) {
        m_collider->SetEnabled(false);
        m_collider->DestroyComponent();
    }
    const Collider& reference = *m_referenceCollider;
    m_collider = AddVolumeLike(reference);
    if (!m_collider) return;
    m_collider->m_isTrigger = reference.m_isTrigger;
    m_collider->m_material = reference.m_material;
    m_collider->SetEnabled(reference.IsEnabled());
}

Collider* UnlockTriggerArea::AddVolumeLike(const Collider& reference) {
    const Vec3 scale = reference.GetObject().WorldScale();
    // The centre goes from the reference's local space to world space, then into the pad's. With
    // no rotation or scaling, a reference at x 10 with centre 1 lies at world 11, which is 6 for a
    // pad at x 5.
    const Vec3 center = GetObject().ToWorld().Undo(reference.GetObject().ToWorld().Apply(reference.m_center));

    if (const auto* box = dynamic_cast<const BoxCollider*>(&reference)) {
        auto& copy = GetObject().AddComponent<BoxCollider>();
        copy.m_center = center;
        // The reference's world scale is baked into the size: a side of 2 under a scale of 3
        // becomes 6.
        copy.m_size = box->m_size * scale;
        return &copy;
    }
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&reference)) {
        auto& copy = GetObject().AddComponent<SphereCollider>();
        copy.m_center = center;
        copy.m_radius = sphere->m_radius * scale.x;
        return &copy;
    }
    if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&reference)) {
        auto& copy = GetObject().AddComponent<CapsuleCollider>();
        copy.m_center = center;
        copy.m_radius = capsule->m_radius * scale.x;
        copy.m_height = capsule->m_height * scale.y;
        copy.m_axis = capsule->m_axis;
        return &copy;
    }
    if (const auto* mesh = dynamic_cast<const MeshCollider*>(&reference)) {
        auto& copy = GetObject().AddComponent<MeshCollider>();
        copy.m_mesh = mesh->m_mesh;
        copy.m_convex = mesh->m_convex;
        return &copy;
    }
    return nullptr;
}

}  // namespace Game
