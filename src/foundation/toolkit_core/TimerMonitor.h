#pragma once

#include "foundation/toolkit_core/Timer.h"

namespace Engine::Ui {
class Image;
}

namespace Wrenfield::StackyardEngine::Interactables {

/// Shows a timer's progress as an image's fill, while enabled.
class TimerMonitor : public Engine::Component {
public:
    Engine::Ref<Timer> _timer;
    Engine::Ref<Engine::Ui::Image> _image;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnValueChanged(Timer::EventArgs args);
};

}  // namespace Wrenfield::StackyardEngine::Interactables
