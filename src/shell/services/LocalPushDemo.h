#pragma once

#include "shell/ui/Widgets.h"

/// A developer's menu for trying the notifications. No scene holds it.
class LocalPushDemo : public Engine::Component {
public:
    /// All optional: the menu that it draws offers the same.
    ButtonRef testButton, morningButton, eveningButton, customButton, cancelAllButton, countButton;

    std::string customTitle = "커스텀 알림";
    std::string customMessage = "이것은 커스텀 메시지입니다!";
    int customHour = 15;
    int customMinute = 30;

    void ScheduleTest();
    void ScheduleMorning();
    void ScheduleEvening();
    void ScheduleCustom();
    void CancelAll();
    void LogCount();
    void ScheduleSamples();

private:
    void OnFirstFrame() override;
};
