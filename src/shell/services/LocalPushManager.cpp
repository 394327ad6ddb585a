/*
 * Schedules the rows of the push table when the app pauses or quits, and cancels everything when
 * it resumes. All scheduling methods end in Send, which adds the channel and the icons and records
 * the system's number under the identifier for a later cancel. OnCreate must have registered the
 * channel before the first Send, and OnFirstFrame must have filled m_listPush before a pause can
 * schedule its rows.
 */
#include "shell/services/LocalPushManager.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Guid.h"
#include "foundation/data/CReferenceManager.h"

using namespace Engine;
using Game::RefPush;

namespace {

constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";
// Android asks the user for the notification permission from API level 33 on.
constexpr int kLastVersionWithoutPermission = 32;
constexpr int kThisPlatform = 1;
constexpr int kDaysAfterStart = 1;
constexpr int kMinutesFromNow = 2;

}  // namespace

void LocalPushManager::OnCreate() {
    PersistentSingleton::OnCreate();
    if (IsDuplicate()) return;
    Notifications& system = GetService<Notifications>();
    m_isRequestPermissionPopup =
        system.SystemVersion() > kLastVersionWithoutPermission && !system.HasPermission(kPermission);
    if (m_isRequestPermissionPopup) system.RequestPermission(kPermission);
    m_appStartDateTime = Time::Now();
    system.RegisterChannel({channelId, channelName, channelDescription});
}

void LocalPushManager::OnFirstFrame() {
    // The list holds pointers into the table, so its rows must stay in place while this object
    // uses them.
    m_listPush = Game::CReferenceManager::Instance().GetRefPush().Where(
        [](const RefPush& row) { return row.PlatformType == kThisPlatform; });
}

void LocalPushManager::OnPause(bool paused) {
    if (paused) return SchedulePush();
    m_pushScheduled = false;
    CancelAllPushNotifications();
    Platform::KeepScreenAwake(true);
}

void LocalPushManager::SchedulePush() {
    Platform::KeepScreenAwake(false);
    // A pause may be followed by a quit, which also comes here; the flag keeps the rows from being
    // sent twice.
    if (std::exchange(m_pushScheduled, true)) return;
    for (const RefPush* row : m_listPush) {
        if (row->TriggerType != kDaysAfterStart && row->TriggerType != kMinutesFromNow) continue;
        // Days count from the start of the run, minutes from the departure. With a start on Monday
        // at 09:00, a departure at 11:00 and a Value of 1, the row fires on Tuesday at 09:00 or on
        // Monday at 11:01.
        const DateTime fireTime = row->TriggerType == kDaysAfterStart ? m_appStartDateTime.AddDays(row->Value)
                                                                      : Time::Now().AddMinutes(row->Value);
        // Without an identifier each row gets a new Guid, which is not kept here, so these are
        // cancelled all together.
        SchedulePushNotification(Localization::Translate(row->TitleLocalKey),
                                 Localization::Translate(row->TextLocalKey), fireTime);
    }
}

void LocalPushManager::Send(const std::string& identifier, Notifications::Notification notification) {
    notification.channel = channelId;
    notification.smallIcon = "icon_0";
    notification.largeIcon = "icon_1";
    notificationIds[identifier] = GetService<Notifications>().Send(notification);
}

void LocalPushManager::SchedulePushNotification(const std::string& title, const std::string& message, DateTime fireTime,
                                                const std::string& identifier) {
    Send(identifier.empty() ? NewGuid() : identifier, {.title = title, .text = message, .fireTime = fireTime});
}

void LocalPushManager::SchedulePushNotificationWithDelay(const std::string& title, const std::string& message,
                                                         int delayInSeconds, const std::string& identifier) {
    SchedulePushNotification(title, message, Time::Now().AddSeconds(delayInSeconds), identifier);
}

void LocalPushManager::ScheduleDailyPushNotification(const std::string& title, const std::string& message, int hour,
                                                     int minute, const std::string& identifier) {
    const DateTime::Fields today = Time::Now().ToLocal();
    DateTime fireTime = DateTime::FromLocal({today.year, today.month, today.day, hour, minute});
    // At 10:00 a request for 09:00 moves to tomorrow; so does one for exactly the present moment,
    // as the comparison includes equality.
    if (fireTime <= Time::Now()) fireTime = fireTime.AddDays(1);
    Send(identifier.empty() ? fmt::format("daily_{}_{}", hour, minute) : identifier,
         {.title = title, .text = message, .fireTime = fireTime, .repeatsDaily = true, .dismissWhenTapped = false});
}

void LocalPushManager::ScheduleMorningReminder(const std::string& message) {
    ScheduleDailyPushNotification("좋은 아침입니다!", message, 9, 0, "morning_reminder");
}

void LocalPushManager::ScheduleEveningReminder(const std::string& message) {
    ScheduleDailyPushNotification("저녁 시간입니다!", message, 19, 0, "evening_reminder");
}

void LocalPushManager::ScheduleQuickReminder(const std::string& message) {
    SchedulePushNotificationWithDelay("알림", message, 5 * 60, "quick_reminder");
}

void LocalPushManager::CancelPushNotification(const std::string& identifier) {
    // extract removes the entry and hands over its number; an unknown identifier gives an empty
    // node, and nothing is cancelled.
    if (const auto entry = notificationIds.extract(identifier)) GetService<Notifications>().Cancel(entry.mapped());
}

void LocalPushManager::CancelAllPushNotifications() {
    GetService<Notifications>().CancelAll();
    notificationIds.clear();
}
