/*
 * Asks the service whether it can run and, if so, sets the user id and starts collection; until
 * then LogEvent drops its events.
 */
#include "shell/services/AnalyticsManager.h"

#include "engine/storage/Guid.h"
#include "engine/storage/Preferences.h"

using namespace Engine;

void AnalyticsManager::Init() {
    GetService<Analytics>().CheckDependencies({this, &AnalyticsManager::OnChecked});
}

void AnalyticsManager::OnChecked(bool isAvailable) {
    if (!isAvailable) return;
    Analytics& analytics = GetService<Analytics>();
    // Setting the id first keeps events from being collected without it.
    analytics.SetUserId(GetOrCreateId());
    analytics.SetCollectionEnabled(true);
    m_isAvailable = true;
}

std::string AnalyticsManager::GetOrCreateId() {
    constexpr std::string_view kKey = "user_unique_id";
    // A stored id is returned unchanged; one is made only when the key is missing.
    if (!Preferences::HasKey(kKey)) {
        Preferences::SetString(kKey, NewGuid());
        Preferences::Save();
    }
    return Preferences::GetString(kKey);
}

void AnalyticsManager::LogEvent(const std::string& eventName, const Analytics::Parameters& parameters) {
    if (m_isAvailable) GetService<Analytics>().LogEvent(eventName, parameters);
}
