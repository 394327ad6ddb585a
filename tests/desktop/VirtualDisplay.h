#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/EngineTest.h"

namespace Testing {

/// Polls until `condition` holds. False if it still does not after a generous time.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);

/// A program that runs beside the test, and is ended with it.
class Process {
public:
    explicit Process(const std::vector<std::string>& command);
    Process(const Process&) = delete;
    ~Process();

    void Signal(int signal) const;
    /// Its exit status; -1 when a signal ended it, or it does not end.
    int Wait();
    /// What it has written so far to its standard output, and to its standard error.
    std::string Output() const { return ReadFile(m_folder.Path() / "out"); }
    std::string Errors() const { return ReadFile(m_folder.Path() / "err"); }

private:
    TempFolder m_folder;
    pid_t m_id = 0;
    std::optional<int> m_status;
};

/// An X server of its own, to which DISPLAY points while it lasts. The game's window is 540 by 960 on it.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();

    /// Waits for the game's window, and gives it the keyboard.
    void FindWindow();
    /// Runs xdotool. The word WINDOW stands for the game's window.
    std::string Do(const std::string& words) const;
    /// Ends the server, as a display does that goes away under the game.
    void End();

private:
    Process m_server;
    std::string m_window;
};

}  // namespace Testing
