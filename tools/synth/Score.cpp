// A score is text with one command to a line. A word that starts with # begins a comment.
//
//   tempo BPM                      beats a minute for the lines below; 60 until set
//   loop BEATS                     the sound is a loop this long; tails wrap round to its start
//   peak DECIBELS                  level of the loudest sample, 0 at most
//   reverb LEVEL                   how much room is heard, 0 to 1
//   instrument NAME                begins an instrument, which the next four commands shape
//     partial RATIO LEVEL          adds a sine wave at a multiple of the note's frequency
//     envelope ATTACK DECAY RELEASE    in seconds
//     glide SEMITONES SECONDS      notes start off pitch and slide home
//     noise LEVEL                  adds a rustle, brighter on higher notes
//   phrase NAME STEP...            names a row of steps; the same name again carries it on
//   play INSTRUMENT BEAT LEVEL STEP...   plays the steps one after another, starting at BEAT
//
// A step is a note (C4, F#5, Bb3), a chord (C4+E4+G4), a rest (-) or the name of a phrase.
// ":BEATS" after a note, chord or rest sets its length and that of the later ones on its line;
// each line starts at one beat. Bar lines (|) are for the eye alone.

#include "synth/Score.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>
#include <string_view>

namespace Synth {
namespace {

constexpr double kLongestSound = 600;  ///< seconds
constexpr std::size_t kMostStepsInARow = 10000;

struct Step {
    std::vector<double> frequencies;  ///< none for a rest
    double beats = 1;
};

class Parser {
public:
    explicit Parser(const std::string& fileName) : m_fileName(fileName) {}

    Score Parse(std::istream& text) {
        for (std::string line; std::getline(text, line);) {
            ++m_lineNumber;
            m_words = std::istringstream(line);
            if (const std::string command = NextWord(); !command.empty()) ReadCommand(command);
            if (const std::string extra = NextWord(); !extra.empty()) Fail("unexpected '" + extra + "'");
        }
        if (m_score.notes.empty()) Fail("the score plays no note");
        return m_score;
    }

private:
    void ReadCommand(const std::string& command) {
        if (command == "tempo") {
            m_secondsPerBeat = 60 / ReadNumber("tempo", 10, 1000);
        } else if (command == "loop") {
            m_score.loopLength = ReadNumber("loop length", 0.1, kLongestSound / m_secondsPerBeat) * m_secondsPerBeat;
        } else if (command == "peak") {
            m_score.peak = ReadNumber("peak", -60, 0);
        } else if (command == "reverb") {
            m_score.reverb = ReadNumber("reverb", 0, 1);
        } else if (command == "instrument") {
            const auto [entry, isNew] = m_instruments.try_emplace(ReadName());
            if (!isNew) Fail("there is already an instrument '" + entry->first + "'");
            m_shaping = &entry->second;
        } else if (command == "partial") {
            Shaping().partials.push_back({ReadNumber("ratio", 0.1, 32), ReadNumber("level", 0, 1)});
        } else if (command == "envelope") {
            Shaping().attack = ReadNumber("attack", 0.001, 10);
            Shaping().decay = ReadNumber("decay", 0.001, 100);
            Shaping().release = ReadNumber("release", 0.001, 10);
        } else if (command == "glide") {
            Shaping().glide = ReadNumber("glide", -36, 36);
            Shaping().glideTime = ReadNumber("glide time", 0.001, 10);
        } else if (command == "noise") {
            Shaping().noise = ReadNumber("level", 0, 1);
        } else if (command == "phrase") {
            const std::string name = ReadName();
            Append(m_phrases[name], ReadSteps());
        } else if (command == "play") {
            ReadPlay();
        } else {
            Fail("unknown command '" + command + "'");
        }
    }

    void ReadPlay() {
        const std::string name = ReadName();
        const auto found = m_instruments.find(name);
        if (found == m_instruments.end()) Fail("unknown instrument '" + name + "'");
        const Instrument& instrument = found->second;
        if (instrument.partials.empty() && instrument.noise == 0) Fail("'" + name + "' has no partial and no noise");

        double start = ReadNumber("beat", 0, kLongestSound / m_secondsPerBeat) * m_secondsPerBeat;
        const double level = ReadNumber("level", 0, 1);
        for (const Step& step : ReadSteps()) {
            const double length = step.beats * m_secondsPerBeat;
            if (start + length > kLongestSound) Fail("the sound is too long");
            for (const double frequency : step.frequencies) {
                m_score.notes.push_back({instrument, start, length, frequency, level});
            }
            start += length;
        }
    }

    std::vector<Step> ReadSteps() {
        std::vector<Step> steps;
        double beats = 1;
        for (std::string word = NextWord(); !word.empty(); word = NextWord()) {
            if (const auto phrase = m_phrases.find(word); phrase != m_phrases.end()) {
                Append(steps, phrase->second);
            } else if (word != "|") {
                const std::size_t colon = word.find(':');
                if (colon != std::string::npos) beats = ToNumber(word.substr(colon + 1), "length", 0.001, 1000);
                steps.push_back({ToChord(word.substr(0, colon)), beats});
            }
        }
        if (steps.empty()) Fail("expected notes");
        return steps;
    }

    void Append(std::vector<Step>& steps, const std::vector<Step>& more) const {
        if (steps.size() + more.size() > kMostStepsInARow) Fail("too many steps");
        steps.insert(steps.end(), more.begin(), more.end());
    }

    std::vector<double> ToChord(const std::string& word) const {
        if (word == "-") return {};
        std::vector<double> frequencies;
        std::istringstream notes(word + '+');
        for (std::string note; std::getline(notes, note, '+');) frequencies.push_back(ToFrequency(note));
        return frequencies;
    }

    double ToFrequency(const std::string& note) const {
        constexpr std::string_view kKeys = "C.D.EF.G.A.B";
        constexpr double kConcertPitch = 440;  // of A4
        constexpr int kConcertKey = 4 * 12 + 9;

        const int accidental = note.size() == 3 ? (note[1] == '#') - (note[1] == 'b') : 0;
        const bool wellFormed = (note.size() == 2 || accidental != 0) && note.front() >= 'A' && note.front() <= 'G' &&
                                note.back() >= '0' && note.back() <= '8';
        if (!wellFormed) Fail("'" + note + "' is neither a note nor a phrase");
        const int key = (note.back() - '0') * 12 + static_cast<int>(kKeys.find(note.front())) + accidental;
        return kConcertPitch * std::exp2((key - kConcertKey) / 12.0);
    }

    double ToNumber(const std::string& word, const std::string& meaning, double least, double most) const {
        double value = 0;
        const char* end = word.data() + word.size();
        const auto result = std::from_chars(word.data(), end, value);
        if (result.ec == std::errc() && result.ptr == end && value >= least && value <= most) return value;
        std::ostringstream message;
        message << "the " << meaning << " must be a number from " << least << " to " << most;
        Fail(message.str());
    }

    double ReadNumber(const std::string& meaning, double least, double most) {
        return ToNumber(NextWord(), meaning, least, most);
    }

    std::string ReadName() {
        std::string name = NextWord();
        if (name.empty()) Fail("expected a name");
        return name;
    }

    /// Empty from the end of the line or the start of its comment on.
    std::string NextWord() {
        std::string word;
        m_words >> word;
        if (!word.starts_with('#')) return word;
        m_words.setstate(std::ios::failbit);
        return {};
    }

    Instrument& Shaping() const {
        if (m_shaping == nullptr) Fail("no instrument has been begun");
        return *m_shaping;
    }

    [[noreturn]] void Fail(const std::string& message) const {
        throw ScoreError(m_fileName + ':' + std::to_string(m_lineNumber) + ": " + message);
    }

    std::string m_fileName;
    int m_lineNumber = 0;
    std::istringstream m_words;
    double m_secondsPerBeat = 1;
    std::map<std::string, Instrument> m_instruments;
    std::map<std::string, std::vector<Step>> m_phrases;
    Instrument* m_shaping = nullptr;
    Score m_score;
};

}  // namespace

Score ParseScore(std::istream& text, const std::string& fileName) {
    return Parser(fileName).Parse(text);
}

}  // namespace Synth
