/*
 * Turns an object toward its target in the late update.
 */
#include "engine/animation/Rigging.h"

namespace Engine {

void LookAtConstraint::OnLateUpdate() {
    if (m_target) GetObject().SetRotation(LookRotation(m_target->Position() - Position()));
}

}  // namespace Engine
