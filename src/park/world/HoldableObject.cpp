/*
 * Plays named animations on a prop and lets a handler show one prop out of several. The handler
 * gathers the props among its direct children once, at creation, and their order gives the
 * indices. Every change of prop goes through SetActiveObject, which rejects an index outside the
 * list.
 */
#include "park/world/HoldableObject.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"

using namespace Engine;

namespace Game {

void HoldableObject::OnCreate() {
    if (!m_animator) m_animator = GetComponent<Animator>();
    if (!m_animation) m_animation = GetComponent<ClipPlayer>();
}

void HoldableObject::Play(const std::string& name) {
    if (name.empty()) return;
    if (m_animator) return m_animator->Play(name);
    if (m_animation) m_animation->Play(name);
}

bool HoldableObject::IsPlayingAnimation(const std::string& name) const {
    return m_animator ? m_animator->IsInState(name) : m_animation && m_animation->IsPlaying(name);
}

// Affects the clip player only; a prop with an animator keeps its state.
void HoldableObject::StopAnimation() {
    if (!m_animator && m_animation) m_animation->Stop();
}

void HoldableObjectHandler::OnCreate() {
    for (const Object* child : GetObject().Children()) {
        if (auto* prop = child->GetComponent<HoldableObject>()) m_holdableObjects.emplace_back(prop);
    }
    // If the preset index is outside the list, the props keep the visibility they had in the
    // scene.
    SetActiveObject(m_currentActiveIndex);
}

HoldableObject* HoldableObjectHandler::GetHoldableObject(int index) const {
    return index >= 0 && index < GetHoldableObjectCount() ? m_holdableObjects[index].Get() : nullptr;
}

void HoldableObjectHandler::SetActiveObject(int index) {
    if (!GetHoldableObject(index)) return;
    for (int i = 0; i < GetHoldableObjectCount(); ++i) m_holdableObjects[i]->GetObject().SetActive(i == index);
    m_currentActiveIndex = index;
}

void HoldableObjectHandler::SetRandomActiveObject() {
    SetActiveObject(Random::Int(0, GetHoldableObjectCount()));
}

void HoldableObjectHandler::Step(int by) {
    const int count = GetHoldableObjectCount();
    // Adding count keeps the left side of % from going negative: with 3 props, a step of -1 from
    // index 0 gives (3 + 0 - 1) % 3 = 2. The check also avoids dividing by zero.
    if (count > 1) SetActiveObject((count + m_currentActiveIndex + by) % count);
}

}  // namespace Game
