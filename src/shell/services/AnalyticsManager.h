#pragma once

#include <string>

#include "engine/services/Services.h"
#include "foundation/core/Singleton.h"

/// Starts the platform's analytics, where there are any, under an id made once for each installation.
class AnalyticsManager : public PersistentSingleton<AnalyticsManager> {
public:
    void Init();
    std::string GetOrCreateId();
    /// Ignored until the service has started.
    void LogEvent(const std::string& eventName, const Engine::Analytics::Parameters& parameters);

private:
    void OnFirstFrame() override { Init(); }

    void OnChecked(bool isAvailable);

    bool m_isAvailable = false;
};
