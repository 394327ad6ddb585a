/*
 * Small scene helpers: one turns objects with the view, one switches between two icons, and one
 * moves a pivot to the keeper.
 */
#include "park/world/Markers.h"

#include "engine/camera/Camera.h"
#include "park/world/CameraManager.h"

using namespace Engine;

namespace Game {

void Billboard::OnFirstFrame() {
    if (!targetCamera) targetCamera = Camera::Main();
}

// Copies the camera's direction instead of aiming at its position, so billboards sharing a camera
// stay parallel. Disabling the manager's main camera freezes them, even if targetCamera is
// another.
void Billboard::OnLateUpdate() {
    const Camera* main = CameraManager::Instance().mainCamera;
    if (!targetCamera || !main || !main->IsEnabled()) return;
    const Object& view = targetCamera->GetObject();
    GetObject().SetRotation(LookRotation(view.Forward(), view.Up()));
}

void HintMealIndicator::SetIcon(bool isMeat) {
    m_meatIcon->SetActive(isMeat);
    m_plantIcon->SetActive(!isMeat);
}

}  // namespace Game

// Copies the position once, after the wait; the pivot does not follow later moves.
Routine BendPivot::coJoinKeeper() {
    co_await EndOfFrame{};
    GetObject().SetPosition(m_playerController->Position());
}
