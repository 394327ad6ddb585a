#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class VirtualCamera;
}

/// Zooms a virtual camera with two fingers or the wheel, and eases its lens there.
class PinchToZoom : public Engine::Component {
public:
    Engine::Ref<Engine::VirtualCamera> virtualCamera;
    float touchZoomSpeed = 0.05f;  ///< for each pixel between the fingers
    float scrollZoomSpeed = 0.1f;  ///< for each step of the wheel
    float minZoom = 16;
    float maxZoom = 24;
    float zoomSmoothTime = 0.3f;  ///< seconds

    void SetTargetZoom(float zoom) { targetZoom = zoom; }
    static bool IsTouchOverUI(int fingerId);

private:
    void OnCreate() override;
    void OnUpdate() override;

    void ApplyZoom(float change);
    /// The size of an orthographic lens, else the field of view.
    float& LensValue() const;

    float targetZoom = 0;
    float currentZoomVelocity = 0;
};
