#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

#include <fmt/core.h>

namespace Engine {

/// An error that the game cannot run on with, such as a broken data file. Unlike other exceptions it is
/// not caught by the frame: it reaches main(), which prints its one line and exits.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

/// Sends the log to `sink`, or to standard error when it is empty. Returns the sink before it, which no line reaches
/// once this has returned.
Sink SetSink(Sink sink);
/// From any thread. The sink is called for one line at a time.
void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

/// Something went wrong around the game, and the game has dealt with it.
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

/// Fails any test or playtest that does not expect it.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
}  // namespace Engine
