#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace Desktop {

/// Hands each page to the desktop's opener, and tells the game of each one that could not be shown, as
/// where no browser is installed. The opener runs beside the game, which asks after it once a frame.
class Browser {
public:
    /// The address is handed over as it stands, never to a shell.
    void Open(const std::string& address);
    /// Reports to the platform each page whose opener has given up since the last call.
    void Poll();
    /// Whether an opener is still at work.
    bool IsWaiting() const { return !m_openings.empty(); }

private:
    struct Opening {
        pid_t opener;
        std::string address;
    };

    std::vector<Opening> m_openings;
};

}  // namespace Desktop
