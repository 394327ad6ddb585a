/*
 * Builds a menu of buttons for trying LocalPushManager when the component starts. One table pairs
 * each caption with an optional button of the scene and a method of this class, so both buttons
 * run the same code. Notifications scheduled here go through the manager's record, and the manager
 * cancels them when the app resumes after a pause.
 */
#include "shell/services/LocalPushDemo.h"

#include "engine/core/Time.h"
#include "engine/ui/Layer.h"
#include "engine/ui/Layout.h"
#include "shell/services/LocalPushManager.h"

using namespace Engine;

namespace {

constexpr int kMenuSortingOrder = 10'000;
constexpr Vec2 kEntrySize{360, 80};

Ui::Button& AddEntry(Object& menu, const char* caption) {
    Object& entry = Ui::Element::Create(menu, caption).SetSize(kEntrySize).GetObject();
    entry.AddComponent<Ui::Image>().m_color = Color::Hex(0x3b2a26);
    Ui::Element::Create(entry, "Caption").Stretch().GetObject().AddComponent<Ui::Label>().SetText(caption);
    return entry.AddComponent<Ui::Button>();
}

}  // namespace

void LocalPushDemo::OnFirstFrame() {
    const struct {
        const char* caption;
        Ui::Button* button;
        void (LocalPushDemo::*action)();
    } entries[] = {
        {"Test in 10 s", testButton, &LocalPushDemo::ScheduleTest},
        {"Every morning", morningButton, &LocalPushDemo::ScheduleMorning},
        {"Every evening", eveningButton, &LocalPushDemo::ScheduleEvening},
        {"Custom time", customButton, &LocalPushDemo::ScheduleCustom},
        {"Cancel all", cancelAllButton, &LocalPushDemo::CancelAll},
        {"Count", countButton, &LocalPushDemo::LogCount},
        {"Three samples", nullptr, &LocalPushDemo::ScheduleSamples},
    };

    Object& menu = GetObject().AddChild("Menu");
    Ui::Layer::AddOverlay(menu, kMenuSortingOrder);
    menu.AddComponent<Ui::Layout>().m_spacing = Vec2(8);
    for (const auto& entry : entries) {
        // Bind gets null for an unassigned button, and for the last entry in any case, so it must
        // accept null.
        Shell::Bind(entry.button, {this, entry.action});
        Shell::Bind(&AddEntry(menu, entry.caption), {this, entry.action});
    }
}

// The identifier is fixed, so pressing this twice leaves one entry in the manager's record, and
// LogCount rises by one at most.
void LocalPushDemo::ScheduleTest() {
    LocalPushManager::Instance().SchedulePushNotificationWithDelay("Test", "Ten seconds have passed.", 10,
                                                                   "test_notification");
}

void LocalPushDemo::ScheduleMorning() {
    LocalPushManager::Instance().ScheduleMorningReminder("The dinosaurs want their breakfast.");
}

void LocalPushDemo::ScheduleEvening() {
    LocalPushManager::Instance().ScheduleEveningReminder("The day's tips are waiting.");
}

void LocalPushDemo::ScheduleCustom() {
    // The hour and minute are local time; if 15:30 has passed today, the first one comes tomorrow.
    LocalPushManager::Instance().ScheduleDailyPushNotification(customTitle, customMessage, customHour, customMinute,
                                                               "custom_notification");
}

void LocalPushDemo::CancelAll() {
    LocalPushManager::Instance().CancelAllPushNotifications();
}

void LocalPushDemo::LogCount() {
    Log::Info("{} notifications are scheduled", LocalPushManager::Instance().GetScheduledNotificationCount());
}

void LocalPushDemo::ScheduleSamples() {
    const DateTime now = Time::Now();
    const DateTime::Fields today = now.ToLocal();
    // Days to the next Monday, with Sunday as weekday 0: on a Wednesday (3 + 6) % 7 is 2, which
    // leaves 5 days. On a Monday the remainder is 0 and the result 7, so the sample is never set
    // for a time that has passed.
    const int daysToMonday = 7 - (today.weekday + 6) % 7;
    const DateTime monday = DateTime::FromLocal({today.year, today.month, today.day, 10}).AddDays(daysToMonday);

    LocalPushManager& push = LocalPushManager::Instance();
    push.SchedulePushNotification("Break", "An hour has passed.", now.AddMinutes(60), "break_reminder");
    push.SchedulePushNotification("Come back", "A day has passed.", now.AddDays(1), "comeback_reminder");
    push.SchedulePushNotification("New week", "It is Monday morning.", monday, "weekly_mission");
}
