#pragma once

#include <string>

namespace Desktop {

struct WindowedRun {
    std::string title;
    std::string icon;  ///< a sprite's path
    std::string firstScene;
};

/// Opens a window for the current Runtime, launches it and gives it frames, input and sound until the window is
/// closed or taken away, SIGHUP, SIGINT or SIGTERM comes, or the game asks to end. Throws a FatalError when there is no
/// display.
void RunInWindow(const WindowedRun& run);

}  // namespace Desktop
