#pragma once

#include <vector>

#include "foundation/core/Singleton.h"

class PinchToZoom;

namespace Engine {
class Camera;
class CameraBrain;
class VirtualCamera;
}  // namespace Engine

/// Directs the view: it follows the keeper, tours a list of targets while he stands by, and steps through
/// the zoom presets.
class CameraManager : public Singleton<CameraManager> {
public:
    using Targets = std::vector<Engine::Ref<Engine::Object>>;

    Engine::Event<int> onZoomIndexChanged;

    Engine::Ref<Engine::Camera> mainCamera;
    Engine::Ref<Engine::CameraBrain> brain;  ///< the main camera's when not set
    Engine::Ref<Engine::VirtualCamera> playerCamera;
    Engine::Ref<Engine::VirtualCamera> focusCamera, focusCamera2;  ///< take turns, so that each move is a blend
    Engine::Ref<PinchToZoom> pinchToZoom;
    float focusDuration = 2;       ///< seconds on each target
    float transitionDuration = 1;  ///< seconds on the way to it
    std::vector<float> zoomValues{16, 20, 24};

    bool IsBlending() const;
    bool IsFocusing() const { return isFocusing; }

    /// Hands the view, and the controls, back to the keeper.
    void FocusOnPlayer();
    /// Makes `targets` the tour and halts the keeper; with `isPlay` the tour starts after `focusDelay` seconds.
    void UpdateFocusObjects(Targets targets, float focusDelay, bool isPlay);
    void StartFocusSequence();
    /// Prepares a tour for when a panel closes.
    void ReserveFocusObjects(Targets targets, float focusDelay);
    void PlayReserveFocusObjects();
    /// Adds a stop to the front or the end of the next tour.
    void AddFocusObjects(Engine::Object* target, bool isFirst);
    /// A tour that leaves the prepared one as it is.
    void StartFocusSequenceWithTempObjects(Targets targets, float focusDelay);

    int ZoomIndex() const { return m_zoomIndex; }
    /// Goes to the next preset and returns its index.
    int Zoom();
    /// Keeps the index in step with a free zoom.
    void CurrentZoom(float zoom);

    void MainCameraEnable(bool enabled);
    Engine::Vec2 WorldToScreenPoint(Engine::Vec3 position) const;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void PrepareTour(Targets targets, float focusDelay);
    void StartTour(Targets targets, float focusDelay);
    Engine::Routine FocusOnTargets(Targets targets, float focusDelay);

    Targets focusObjects, preAddFocusObjects, postAddFocusObjects;
    bool isUsingVC1 = true;
    bool isFocusing = false;
    bool isReserveFocus = false;
    float m_focusDelay = 0;
    int m_zoomIndex = 1;
    Engine::RoutineHandle m_tour;
};
