#pragma once

#include <optional>

#include "playtest/campaign/StuckWatch.h"

namespace Playtest {

class Session;

/// Watches one stage being played, and measures its pace. Its times are seconds of play in that stage.
class Referee {
public:
    /// With `logsPurchases` it prints a line for each, for whoever tunes the tables.
    Referee(const Session& session, bool logsPurchases);

    void AfterFrame();
    /// Whether nothing has been bought for so long that nothing will be.
    bool HasGivenUp() const;
    /// Whether nobody was stuck, and no error logged.
    bool IsClean() const;
    /// One line of JSON.
    std::string Report(bool isCleared);

private:
    double Now() const;
    std::size_t Errors() const;
    void LookAtProgress();
    void AddToChecksum(std::int64_t value);
    void AddParkToChecksum();

    const Session& m_session;
    bool m_logsPurchases;
    std::size_t m_errorsBefore;
    int m_stage;
    std::int64_t m_frames = 0;

    int m_purchases;
    double m_lastPurchase = 0, m_longestWait = 0;
    std::optional<double> m_firstPurchase, m_firstTip;
    std::optional<int> m_zonesAtTopLevel;  ///< how many were bought when the star pass reached its top

    StuckWatch m_stuckWatch;
    int m_stuck = 0;
    std::uint64_t m_checksum = 0xcbf29ce484222325;
};

}  // namespace Playtest
