#pragma once

#include <string>

namespace Engine {

/// A random identifier of 36 characters, such as `3f2b8c1e-9a4d-4e6f-b7c2-5d8e1a0f9b34`. It comes from the
/// system's randomness and leaves the game's seeded numbers alone.
std::string NewGuid();

}  // namespace Engine
