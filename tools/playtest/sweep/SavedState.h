#pragma once

#include <map>
#include <string>
#include <vector>

#include "playtest/sweep/MemoryDisk.h"

namespace Playtest {

/// The progress that a launch finds on the disk, as text: each record by its file, and the currencies and
/// one-time purchases and flags of the preferences by their deciphered names.
using SavedState = std::map<std::string, std::string>;

/// Reads the saves as a launch does, in a runtime of its own, and leaves the image as the reading left it.
/// Only call it while no other runtime exists. `warnings` gets what the reading logged.
SavedState ReadSaves(DiskImage& image, std::vector<std::string>& warnings);

/// The entries that differ, one line each, as "name: this / that".
std::vector<std::string> Differences(const SavedState& found, const SavedState& expected);

}  // namespace Playtest
