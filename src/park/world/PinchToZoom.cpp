/*
 * Turns pinches and wheel steps into a target zoom and eases the lens towards it every frame.
 * ApplyZoom limits the target and reports it to CameraManager, whose preset steps come back
 * through SetTargetZoom.
 */
#include "park/world/PinchToZoom.h"

#include <algorithm>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Pointer.h"
#include "park/world/CameraManager.h"

using namespace Engine;

bool PinchToZoom::IsTouchOverUI(int fingerId) {
    return std::ranges::any_of(Input::Touches(), [fingerId](const Touch& touch) {
        return touch.fingerId == fingerId && Ui::HitTest(touch.position);
    });
}

void PinchToZoom::OnCreate() {
    // Starting from the lens's own value keeps the first update from easing towards 0.
    if (virtualCamera) targetZoom = LensValue();
}

void PinchToZoom::OnUpdate() {
    if (!virtualCamera) return;

    if (const auto touches = Input::Touches(); touches.size() == 2) {
        const Vec2 span = touches[0].position - touches[1].position;
        // Taking off this frame's movement gives the previous span. Fingers going from 80 to 100
        // pixels apart yield (80 - 100) * 0.05 = -1, a smaller lens value and so a closer view.
        const Vec2 spanBefore = span - (touches[0].delta - touches[1].delta);
        ApplyZoom((glm::length(spanBefore) - glm::length(span)) * touchZoomSpeed);
    }
    if (Input::Wheel() != 0) ApplyZoom(-Input::Wheel() * scrollZoomSpeed);

    LensValue() = SmoothDamp(LensValue(), targetZoom, currentZoomVelocity, zoomSmoothTime, Time::DeltaTime());
}

void PinchToZoom::ApplyZoom(float change) {
    if (CameraManager::Instance().IsBlending()) return;
    targetZoom = std::clamp(targetZoom + change, minZoom, maxZoom);
    // Reports the target, not the eased lens, so the preset index can change before the view
    // arrives.
    CameraManager::Instance().CurrentZoom(targetZoom);
}

float& PinchToZoom::LensValue() const {
    Lens& lens = virtualCamera->m_lens;
    return lens.isOrthographic ? lens.size : lens.fieldOfView;
}
