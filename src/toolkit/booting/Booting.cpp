/*
 * Runs the start of the game: the frame rate, the loading animation, and the change to the first
 * scene once the saved state is in place. The booter learns of the restore through
 * RestoreCompleted, which it must subscribe to before the event is raised.
 */
#include "toolkit/booting/Booting.h"

#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"

using namespace Engine;

namespace Wrenfield::StackyardEngine::Booting {

void GameBooter::OnEnable() {
    _saveManager->RestoreCompleted.Add(this, [this] { _saveFileRestored = true; });
}

Routine GameBooter::coBoot() {
    do {
        co_await NextFrame{};
    } while (!_saveFileRestored);

    const std::shared_ptr<SceneLoad> load = Scenes::Load(LoadingLevelName);
    // Activation is held back until the load reports kReadyProgress; the loop then goes on until
    // the scene is done.
    load->allowActivation = false;
    while (!load->isDone) {
        _progressBarImage->m_fillAmount = load->progress;
        if (load->progress >= SceneLoad::kReadyProgress) load->allowActivation = true;
        co_await NextFrame{};
    }
}

void LoadingScreenTween::OnFirstFrame() {
    constexpr Vec3 kSquashed{1.3f, 0.8f, 1}, kStretched{0.7f, 2, 1}, kLeap{0, 150, 0};
    constexpr float kSquashTime = 1.2f, kFlightTime = 0.6f;  // seconds

    Object& object = GetObject();
    // One round takes 1.2 + 0.6 + 0.6 = 2.4 seconds. The second move undoes the first and the
    // scale ends at 1, so the position does not drift from round to round.
    _sequence = Tween::Sequence(&object)
                    .Append(Tween::Scale(object, kSquashed, kSquashTime).SetEase(Ease::InCubic))
                    .Append(Tween::LocalMove(object, kLeap, kFlightTime).SetRelative().SetEase(Ease::OutCubic))
                    .Join(Tween::Scale(object, kStretched, kFlightTime))
                    .Append(Tween::LocalMove(object, -kLeap, kFlightTime).SetRelative().SetEase(Ease::InCubic))
                    .Join(Tween::Scale(object, Vec3(1), kFlightTime))
                    .SetEase(Ease::InCubic)
                    .SetLoops(Tween::kForever);
}

void FrameRateUnlocker::OnCreate() {
    Platform::SetTargetFrameRate(_targetFrameRate);
}

}  // namespace Wrenfield::StackyardEngine::Booting
