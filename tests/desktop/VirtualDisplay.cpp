/*
 * Runs programs beside a test and gives the game an X server of its own. A Process spawns its
 * command with both outputs sent to files in a temporary folder, so that they can be read while it
 * runs and after it has ended. VirtualDisplay starts Xvfb in that way, puts its number into
 * DISPLAY for the programs spawned later, and spawns one xdotool for each Do. Starts, ends and the
 * game's window are awaited by polling with Eventually.
 */
#include "desktop/VirtualDisplay.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <sstream>
#include <thread>

using namespace std::chrono_literals;

namespace Testing {
namespace {

std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

}  // namespace

bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

Process::Process(const std::vector<std::string>& command) {
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (m_folder.Path() / "out").c_str(), O_WRONLY | O_CREAT,
                                     0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (m_folder.Path() / "err").c_str(), O_WRONLY | O_CREAT,
                                     0600);
    // A shell that starts the tests in the background has them ignore interrupts, which a program started from
    // here would inherit: it starts with them as a player's terminal gives them.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t interrupts;
    sigemptyset(&interrupts);
    sigaddset(&interrupts, SIGINT);
    sigaddset(&interrupts, SIGQUIT);
    posix_spawnattr_setsigdefault(&attributes, &interrupts);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    const int error = posix_spawnp(&m_id, arguments[0], &files, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) throw std::system_error(error, std::generic_category(), command[0]);
}

// A program that ends on SIGTERM has its status stored by the first Wait, and the second round
// does nothing. One that outlasts that wait is killed.
Process::~Process() {
    for (const int signal : {SIGTERM, SIGKILL}) {
        Signal(signal);
        Wait();
    }
}

void Process::Signal(int signal) const {
    // Once the program has been waited for, the system may give its id to another process, which
    // must not get the signal.
    if (!m_status) kill(m_id, signal);
}

int Process::Wait() {
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the program runs. A status can be collected just once,
    // so it is kept for later calls; after a timeout nothing is kept, and a later call waits
    // again.
    if (!m_status && Eventually([&] { return waitpid(m_id, &status, WNOHANG) == m_id; })) {
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return m_status.value_or(-1);
}

VirtualDisplay::VirtualDisplay() : m_server({"Xvfb", "-displayfd", "1", "-screen", "0", "1920x1080x24", "-noreset"}) {
    // The newline shows that the number has been written in full.
    if (!Eventually([&] { return m_server.Output().ends_with('\n'); })) {
        throw std::runtime_error("Xvfb did not start: " + m_server.Errors());
    }
    setenv("DISPLAY", (':' + FirstLine(m_server.Output())).c_str(), true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("WAYLAND_DISPLAY");
}

VirtualDisplay::~VirtualDisplay() {
    unsetenv("DISPLAY");
}

void VirtualDisplay::FindWindow() {
    const auto isFound = [&] { return !(m_window = FirstLine(Do("search --onlyvisible --name Fernhollow"))).empty(); };
    if (!Eventually(isFound)) throw std::runtime_error("the game opened no window");
    Do("windowfocus WINDOW");
}

void VirtualDisplay::End() {
    m_server.Signal(SIGTERM);
    m_server.Wait();
}

std::string VirtualDisplay::Do(const std::string& words) const {
    std::vector<std::string> command{"xdotool"};
    std::istringstream stream(words);
    // The words are split at white space, so no argument can hold a space.
    for (std::string word; stream >> word;) command.push_back(word == "WINDOW" ? m_window : word);
    Process xdotool(command);
    xdotool.Wait();
    return xdotool.Output();
}

}  // namespace Testing
