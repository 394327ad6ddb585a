#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "toolkit/data/SaveManager.h"

namespace Wrenfield::StackyardEngine::Booting {

/// Waits until the save file has been restored, then loads the first scene behind a progress bar.
class GameBooter : public Engine::Component {
public:
    std::shared_ptr<Data::SaveManager> _saveManager;
    Engine::Ref<Engine::Ui::Image> _progressBarImage;
    std::string LoadingLevelName;

private:
    void OnEnable() override;
    void OnDisable() override { _saveManager->RestoreCompleted.RemoveAll(this); }
    void OnFirstFrame() override { StartRoutine(coBoot()); }

    Engine::Routine coBoot();

    bool _saveFileRestored = false;
};

/// Makes its object squash, leap and fall, over and over.
class LoadingScreenTween : public Engine::Component {
private:
    void OnFirstFrame() override;
    void OnDestroy() override { _sequence.Kill(); }

    Engine::Tween _sequence;
};

class FrameRateUnlocker : public Engine::Component {
public:
    int _targetFrameRate = 60;

private:
    void OnCreate() override;
};

}  // namespace Wrenfield::StackyardEngine::Booting
