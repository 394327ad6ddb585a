#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/Raster.h"

namespace Desktop {

/// Draws the running game as a window would, but needs no display. A picture is as large as the last
/// Engine::Screen::Resize, or 720 by 1280. Keep one for a series: it keeps what it has rasterised.
class Screenshots {
public:
    /// Throws a FatalError when there is nothing to draw with.
    Screenshots();
    ~Screenshots();

    Engine::Raster Take();
    void Write(const std::filesystem::path& png) { Take().WritePng(png); }

private:
    struct Device;

    std::unique_ptr<Device> m_device;
};

}  // namespace Desktop
