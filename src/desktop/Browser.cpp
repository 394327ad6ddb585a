/*
 * Starts a separate opener process for each address and keeps its process id until Poll finds that
 * it has ended. A failed start is reported at once, a failed opener by a later Poll.
 */
#include "desktop/Browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

extern char** environ;

namespace Desktop {
namespace {

constexpr const char* kOpener = "xdg-open";

void Report(const std::string& address, std::string_view why) {
    Engine::Log::Warning("{} cannot be opened: {}", address, why);
    Engine::Platform::ReportPageNotOpened(address);
}

}  // namespace

void Browser::Open(const std::string& address) {
    std::string program = kOpener, argument = address;
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t opener = 0;
    // The error comes back as the result, not through errno.
    if (const int error = posix_spawnp(&opener, kOpener, nullptr, nullptr, arguments, environ); error != 0) {
        return Report(address, std::strerror(error));
    }
    m_openings.push_back({opener, address});
}

void Browser::Poll() {
    std::erase_if(m_openings, [](const Opening& opening) {
        int status = 0;
        // With WNOHANG the call returns 0 while the opener runs, so its entry stays; collecting an
        // ended one also leaves no zombie.
        if (waitpid(opening.opener, &status, WNOHANG) != opening.opener) return false;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) Report(opening.address, "no program would show it");
        return true;
    });
}

}  // namespace Desktop
