#pragma once

#include <map>
#include <string>
#include <tuple>

#include "engine/scene/Object.h"

namespace Playtest {

/// Finds walks that do not end, and queue places that are held for nobody.
class StuckWatch {
public:
    /// Looks the park over at `now` seconds. Prints each new case, and returns how many there are.
    int Look(double now);
    /// For each frame in which the joystick is not held.
    void NoteKeeperAtRest() { m_hasKeeperRested = true; }

private:
    /// Who or what, and where it is bound for.
    using Case = std::tuple<const void*, float, float>;
    struct Suspicion {
        double since = 0;
        bool isReported = false;
    };

    void LookAtWalks();
    void LookAtQueues();
    /// Reports the case once it has been seen at every look for `patience` seconds.
    void Suspect(const Engine::Component& culprit, Engine::Vec3 goal, float patience, std::string_view what);

    std::map<Case, Suspicion> m_before, m_current;
    double m_now = 0;
    int m_found = 0;
    bool m_hasKeeperRested = false;  ///< since the last look
};

}  // namespace Playtest
