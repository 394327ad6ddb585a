#pragma once

#include <string>

#include "synth/Render.h"

namespace Synth {

/// The bytes of a 16-bit mono WAV file. Samples beyond full scale are clipped.
std::string EncodeWave(const Samples& samples);

}  // namespace Synth
