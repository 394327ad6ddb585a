#pragma once

#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Synth {

/// One sine wave of an instrument's tone.
struct Partial {
    double ratio = 1;  ///< of the note's frequency
    double level = 1;
};

struct Instrument {
    std::vector<Partial> partials;
    double attack = 0.004;    ///< seconds to full level
    double decay = 0.3;       ///< seconds in which the level falls to 1/e; high partials fall faster
    double release = 0.1;     ///< seconds from the note's end to silence
    double glide = 0;         ///< semitones off pitch at which a note starts
    double glideTime = 0.03;  ///< seconds in which that distance falls to 1/e
    double noise = 0;         ///< level of a rustle as bright as the note is high
};

struct Note {
    Instrument instrument;
    double start = 0;      ///< seconds
    double length = 0;     ///< seconds, without the release
    double frequency = 0;  ///< hertz
    double level = 1;
};

struct Score {
    std::vector<Note> notes;
    double loopLength = 0;  ///< seconds; 0 for a sound that plays once
    double peak = -6;       ///< decibels below full scale of the loudest sample
    double reverb = 0;      ///< level of the room's echo, 0 to 1
};

/// Its message is one line: "file:line: what is wrong".
class ScoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the format described in Score.cpp, or throws a ScoreError that names `fileName`.
Score ParseScore(std::istream& text, const std::string& fileName);

}  // namespace Synth
