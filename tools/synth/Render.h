#pragma once

#include <vector>

#include "synth/Score.h"

namespace Synth {

constexpr int kSampleRate = 44100;  ///< hertz

/// One channel at kSampleRate; full scale is -1 to 1.
using Samples = std::vector<double>;

/// The same score always gives the same samples. A loop is exactly its length and joins up with
/// itself; any other sound ends once it has died away.
Samples Render(const Score& score);

}  // namespace Synth
