/*
 * Steers the view by changing the priorities of three virtual cameras: one for the player and two
 * that take turns on the stops of a tour. PrepareTour fills the stored list, StartTour replaces
 * the running coroutine, and FocusOnTargets walks the stops and ends in FocusOnPlayer, which gives
 * back control and drops the added stops. A reserved tour waits in that same list until
 * PlayReserveFocusObjects. The zoom part keeps one preset index, changed by stepping or by
 * matching a free zoom.
 */
#include "park/world/CameraManager.h"

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "foundation/core/TwEventSystem.h"
#include "park/economy/GameManager.h"
#include "park/player/PlayerController.h"
#include "park/world/PinchToZoom.h"

using namespace Engine;

namespace {

// The brain shows the camera of highest priority.
constexpr int kUnused = 0;
constexpr int kInUse = 10;
// One above kInUse, so the camera sent to a new stop wins over the one that still shows the last
// stop.
constexpr int kOnTarget = 11;

constexpr float kPresetTolerance = 0.5f;

void EnableKeeper(bool enabled) {
    GameManager::Instance().PlayerController()->SetEnabled(enabled);
}

}  // namespace

void CameraManager::OnCreate() {
    Singleton::OnCreate();
    if (IsDuplicate()) return;
    if (!brain && mainCamera) brain = mainCamera->GetComponent<CameraBrain>();
}

void CameraManager::OnFirstFrame() {
    Singleton::OnFirstFrame();
    FocusOnPlayer();
}

bool CameraManager::IsBlending() const {
    return brain && brain->IsBlending();
}

void CameraManager::FocusOnPlayer() {
    EnableKeeper(true);
    playerCamera->m_priority = kInUse;
    focusCamera->m_priority = focusCamera2->m_priority = kUnused;
    isFocusing = false;
    // Listeners are told at half the blend time: with a blend of 2 seconds the event comes after
    // 1.
    CallLater("FocusPlayerComplete", brain->m_blendTime / 2,
              [] { TwEventSystem::Instance().Publish(EventFocusPlayerComplete()); });

    // Added stops serve one tour. They leave the stored list too, so a later StartFocusSequence
    // does not visit them again; std::erase takes out every entry equal to an added stop.
    for (Targets* added : {&preAddFocusObjects, &postAddFocusObjects}) {
        for (const Object* target : std::exchange(*added, {})) std::erase(focusObjects, target);
    }
}

void CameraManager::PrepareTour(Targets targets, float focusDelay) {
    focusObjects = std::move(targets);
    // The added lists are only read here; FocusOnPlayer empties them.
    focusObjects.insert(focusObjects.begin(), preAddFocusObjects.begin(), preAddFocusObjects.end());
    focusObjects.insert(focusObjects.end(), postAddFocusObjects.begin(), postAddFocusObjects.end());
    m_focusDelay = focusDelay;
}

void CameraManager::UpdateFocusObjects(Targets targets, float focusDelay, bool isPlay) {
    PrepareTour(std::move(targets), focusDelay);
    // Only the end of a tour frees the keeper, and an empty one never starts.
    if (focusObjects.empty()) return;
    EnableKeeper(false);
    // Passes a copy, so StartTour can trim its own list while focusObjects stays whole.
    if (isPlay) StartTour(focusObjects, m_focusDelay);
}

// Ignored while a tour runs. It leaves the keeper's controls as they are, unlike
// UpdateFocusObjects.
void CameraManager::StartFocusSequence() {
    if (!isFocusing && !focusObjects.empty()) StartTour(focusObjects, m_focusDelay);
}

void CameraManager::ReserveFocusObjects(Targets targets, float focusDelay) {
    PrepareTour(std::move(targets), focusDelay);
    isReserveFocus = true;
}

void CameraManager::PlayReserveFocusObjects() {
    // The flag is cleared as it is read, so a second call does not play the same reservation
    // again.
    if (std::exchange(isReserveFocus, false)) UpdateFocusObjects(focusObjects, m_focusDelay, true);
}

void CameraManager::AddFocusObjects(Object* target, bool isFirst) {
    if (target) (isFirst ? preAddFocusObjects : postAddFocusObjects).emplace_back(target);
}

void CameraManager::StartFocusSequenceWithTempObjects(Targets targets, float focusDelay) {
    EnableKeeper(false);
    StartTour(std::move(targets), focusDelay);
}

void CameraManager::StartTour(Targets targets, float focusDelay) {
    // A reserved tour has had its added stops put in twice; one look at each is enough.
    targets.erase(std::unique(targets.begin(), targets.end()), targets.end());
    // Two tours at once would fight over the same cameras and isUsingVC1.
    m_tour.Stop();
    m_tour = StartRoutine(FocusOnTargets(std::move(targets), focusDelay));
}

Routine CameraManager::FocusOnTargets(Targets targets, float focusDelay) {
    isFocusing = true;
    co_await Seconds{focusDelay};
    playerCamera->m_priority = kUnused;
    for (const Ref<Object>& target : targets) {
        if (!target) continue;
        // isUsingVC1 starts true, so the first stops go to focusCamera2, focusCamera,
        // focusCamera2. Retargeting the camera already in view would give the brain no change of
        // camera to blend.
        VirtualCamera& next = isUsingVC1 ? *focusCamera2 : *focusCamera;
        VirtualCamera& other = isUsingVC1 ? *focusCamera : *focusCamera2;
        next.m_follow = next.m_lookAt = target;
        next.m_priority = kOnTarget;
        other.m_priority = kInUse;
        isUsingVC1 = !isUsingVC1;
        co_await Seconds{focusDuration + transitionDuration};
    }
    FocusOnPlayer();
}

int CameraManager::Zoom() {
    if (zoomValues.empty()) return m_zoomIndex;
    // Wraps round: with three presets the index runs 1, 2, 0, 1.
    m_zoomIndex = m_zoomIndex + 1 < std::ssize(zoomValues) ? m_zoomIndex + 1 : 0;
    pinchToZoom->SetTargetZoom(zoomValues[m_zoomIndex]);
    onZoomIndexChanged.Raise(m_zoomIndex);
    return m_zoomIndex;
}

// With presets 16, 20 and 24, a zoom of 20.4 selects index 1, while 18 matches none and leaves the
// index alone. The event is raised only when the index changes, since a pinch can call this in
// many frames.
void CameraManager::CurrentZoom(float zoom) {
    const auto preset =
        std::ranges::find_if(zoomValues, [&](float value) { return std::abs(value - zoom) <= kPresetTolerance; });
    if (preset == zoomValues.end()) return;
    const int index = int(preset - zoomValues.begin());
    if (std::exchange(m_zoomIndex, index) != index) onZoomIndexChanged.Raise(index);
}

void CameraManager::MainCameraEnable(bool enabled) {
    mainCamera->SetEnabled(enabled);
}

Vec2 CameraManager::WorldToScreenPoint(Vec3 position) const {
    return mainCamera->WorldToScreen(position);
}
