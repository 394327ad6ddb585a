#pragma once

namespace Content {

inline constexpr const char* kFirstScene = "Init";
inline constexpr int kStageCount = 5;

/// Loads the design tables into the current Runtime, and registers the game's scenes and templates with it.
/// Throws a FatalError when one of the game's files is broken.
void InstallGame();

}  // namespace Content
