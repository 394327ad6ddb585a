#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/services/Services.h"
#include "foundation/core/Singleton.h"

namespace Game {
struct RefPush;
}

/// Schedules the notifications that call the player back when he leaves, and cancels them when he returns.
class LocalPushManager : public PersistentSingleton<LocalPushManager> {
public:
    std::string channelId = "default_channel";
    std::string channelName = "기본 채널";
    std::string channelDescription = "기본 푸시 알림 채널";

    /// Whether this run has asked for the permission, whose dialog counts as one more session.
    bool IsRequestPermissionPopup() const { return m_isRequestPermissionPopup; }

    // An empty identifier is replaced by a made-up one.
    void SchedulePushNotification(const std::string& title, const std::string& message, Engine::DateTime fireTime,
                                  const std::string& identifier = {});
    void SchedulePushNotificationWithDelay(const std::string& title, const std::string& message, int delayInSeconds,
                                           const std::string& identifier = {});
    void ScheduleDailyPushNotification(const std::string& title, const std::string& message, int hour, int minute,
                                       const std::string& identifier = {});
    void ScheduleMorningReminder(const std::string& message);
    void ScheduleEveningReminder(const std::string& message);
    void ScheduleQuickReminder(const std::string& message);

    void CancelPushNotification(const std::string& identifier);
    void CancelAllPushNotifications();
    int GetScheduledNotificationCount() const { return int(notificationIds.size()); }

    // No platform has a use for these two.
    void SetBadgeCount(int /*count*/) {}
    void CheckForNotificationOnLaunch() {}

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override { SchedulePush(); }

    void SchedulePush();
    void Send(const std::string& identifier, Engine::Notifications::Notification notification);

    std::map<std::string, int> notificationIds;  ///< the system's numbers
    std::vector<const Game::RefPush*> m_listPush;
    Engine::DateTime m_appStartDateTime;
    bool m_pushScheduled = false;  ///< for the current absence
    bool m_isRequestPermissionPopup = false;
};
