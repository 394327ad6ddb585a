#include "synth/Render.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>

namespace Synth {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kHighestFrequency = 16000;  ///< hertz; partials above it are left out
constexpr double kInaudible = 0.001;         ///< of a level or of a frequency
constexpr double kReverbTime = 1.5;          ///< seconds in which an echo becomes inaudible

std::size_t ToSamples(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

/// What a level is multiplied by at each sample to fall to 1/e in `seconds`.
double FallPerSample(double seconds) {
    return std::exp(-1 / (seconds * kSampleRate));
}

double Ease(double progress) {
    const double t = std::clamp(progress, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

void AddPartial(Samples& voice, const Note& note, const Partial& partial) {
    const double frequency = note.frequency * partial.ratio;
    if (frequency > kHighestFrequency) return;
    const double fall = FallPerSample(note.instrument.decay / std::sqrt(partial.ratio));
    const double glideFall = FallPerSample(note.instrument.glideTime);
    double bend = std::exp2(note.instrument.glide / 12) - 1;
    double level = partial.level;
    // Turning a point round the unit circle is far cheaper than a sine for every sample.
    const double angle = kTurn * frequency / kSampleRate;
    const std::complex<double> steadyStep = std::polar(1.0, angle);
    std::complex<double> point = 1;
    for (double& sample : voice) {
        sample += level * point.imag();
        level *= fall;
        if (std::abs(bend) > kInaudible) {
            point *= std::polar(1.0, angle * (1 + bend));
            bend *= glideFall;
        } else {
            point *= steadyStep;
        }
    }
}

void AddNoise(Samples& voice, const Note& note, std::minstd_rand& random) {
    const double follow = 1 - std::exp(-kTurn * note.frequency / kSampleRate);
    const double fall = FallPerSample(note.instrument.decay);
    double level = note.instrument.noise / std::sqrt(follow);  // makes up for what the filter takes
    double smoothed = 0;
    double smoothedTwice = 0;
    for (double& sample : voice) {
        // Scaled by hand: the standard distributions differ from one library to the next.
        const double white = 2 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
        smoothed += follow * (white - smoothed);
        smoothedTwice += follow * (smoothed - smoothedTwice);
        sample += level * smoothedTwice;
        level *= fall;
    }
}

void AddNote(Samples& mix, const Note& note, std::minstd_rand& random) {
    const Instrument& instrument = note.instrument;
    const double duration = note.length + instrument.release;
    Samples voice(ToSamples(duration));
    for (const Partial& partial : instrument.partials) AddPartial(voice, note, partial);
    if (instrument.noise > 0) AddNoise(voice, note, random);

    const std::size_t start = ToSamples(note.start);
    mix.resize(std::max(mix.size(), start + voice.size()));
    for (std::size_t i = 0; i < voice.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double envelope = Ease(time / instrument.attack) * Ease((duration - time) / instrument.release);
        mix[start + i] += voice[i] * envelope * note.level;
    }
}

/// Adds to `room` an echo of `dry` that repeats every `delay` samples, duller each time.
void AddEchoes(Samples& room, const Samples& dry, std::size_t delay) {
    constexpr double kBrightness = 0.55;
    const double feedback = std::pow(kInaudible, static_cast<double>(delay) / (kReverbTime * kSampleRate));
    Samples line(delay);
    double dulled = 0;
    for (std::size_t i = 0; i < dry.size(); ++i) {
        double& delayed = line[i % delay];
        dulled += kBrightness * (delayed - dulled);
        room[i] += dulled;
        delayed = dry[i] + dulled * feedback;
    }
}

/// An all-pass filter: smears single echoes into a wash without colouring them.
void Diffuse(Samples& room, std::size_t delay) {
    constexpr double kFeedback = 0.6;
    Samples line(delay);
    for (std::size_t i = 0; i < room.size(); ++i) {
        double& delayed = line[i % delay];
        const double fed = room[i] + kFeedback * delayed;
        room[i] = delayed - kFeedback * fed;
        delayed = fed;
    }
}

void AddReverb(Samples& mix, double level) {
    // Primes, in samples, so that the echoes seldom coincide.
    constexpr std::size_t kEchoDelays[] = {1259, 1427, 1597, 1783, 1949, 2153};
    constexpr std::size_t kDiffusionDelays[] = {503, 241, 107};

    mix.resize(mix.size() + ToSamples(kReverbTime));
    Samples room(mix.size());
    for (const std::size_t delay : kEchoDelays) AddEchoes(room, mix, delay);
    for (const std::size_t delay : kDiffusionDelays) Diffuse(room, delay);
    for (std::size_t i = 0; i < mix.size(); ++i) mix[i] += room[i] * level / std::size(kEchoDelays);
}

void WrapRound(Samples& mix, std::size_t length) {
    for (std::size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
}

void Normalise(Samples& mix, double peak) {
    double loudest = 0;
    for (const double sample : mix) loudest = std::max(loudest, std::abs(sample));
    if (loudest == 0) return;
    for (double& sample : mix) sample *= peak / loudest;
}

}  // namespace

Samples Render(const Score& score) {
    Samples mix;
    std::minstd_rand random;
    for (const Note& note : score.notes) AddNote(mix, note, random);
    if (score.reverb > 0) AddReverb(mix, score.reverb);

    const bool loops = score.loopLength > 0;
    const double peak = std::pow(10, score.peak / 20);
    if (loops) WrapRound(mix, ToSamples(score.loopLength));
    Normalise(mix, peak);
    while (!loops && mix.size() > 1 && std::abs(mix.back()) < peak * kInaudible) mix.pop_back();
    return mix;
}

}  // namespace Synth
