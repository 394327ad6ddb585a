/*
 * Tests the synthesizer from the text of a score to the bytes of a wave, and then the game's own
 * sound files. Scores are parsed behind a fixed sine instrument, so that rendered samples can be
 * checked against simple sums. The last test reads the finished clips back from the assets folder
 * and measures their loudness and their ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>

#include "engine/core/Runtime.h"
#include "support/EngineTest.h"

#include "synth/Render.h"
#include "synth/Score.h"
#include "synth/Wave.h"

namespace Synth {
namespace {

/// The lines follow a sine instrument, so the first of them is line 4.
Score Parse(const std::string& lines) {
    std::istringstream text("instrument sine\npartial 1 1\nenvelope 0.01 100 0.2\n" + lines);
    return ParseScore(text, "tune.score");
}

TEST(Synth, PhrasesChordsAndRestsFallOnTheirBeats) {
    const Score score = Parse("tempo 120\nphrase a A4:2 - # C4\nphrase a A#4+Bb3\nplay sine 1 0.5 a | A5");
    // Start and length are in seconds. At tempo 120 a beat lasts half a second, so beat 1 is 0.5
    // and the two beats of A4 last 1. The second phrase line adds to the first, its chord gives
    // two notes with one start, and the C4 after the # gives none.
    const double expected[][3] = {{0.5, 1, 440}, {2.5, 0.5, 466.16}, {2.5, 0.5, 233.08}, {3, 0.5, 880}};
    ASSERT_EQ(score.notes.size(), std::size(expected));
    for (std::size_t i = 0; i < score.notes.size(); ++i) {
        EXPECT_DOUBLE_EQ(score.notes[i].start, expected[i][0]);
        EXPECT_DOUBLE_EQ(score.notes[i].length, expected[i][1]);
        EXPECT_NEAR(score.notes[i].frequency, expected[i][2], 0.01);
    }
}

TEST(Synth, AFaultIsReportedWithItsFileAndLine) {
    for (const std::string line :
         {"hum", "tempo 0", "tempo nan", "tempo 90x", "peak -3 4", "instrument sine", "play harp 0 1 C4",
          "play sine 0 1", "play sine 0 1 H4", "play sine 0 1 C4+", "play sine 0 1 C4:-1", "play sine 0 1 C4:999"}) {
        try {
            // The good line after the faulty one matters: a score without a note is refused as
            // well, as the check after the loop shows, and that could hide a fault that was let
            // through.
            Parse(line + "\nplay sine 0 1 C4");
            ADD_FAILURE() << "accepted: " << line;
        } catch (const ScoreError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("tune.score:4: ")) << error.what();
        }
    }
    EXPECT_THROW(Parse("play sine 0 1 -"), ScoreError);
}

TEST(Synth, ANoteHasItsPitchAndPeakAndEndsInSilence) {
    const Samples samples = Render(Parse("peak -20\nplay sine 0 1 A4:2"));
    // More than the two seconds in which the note is held, so its dying away is included.
    ASSERT_GT(samples.size(), 2u * kSampleRate);
    int cycles = 0;
    // Counts the rises through zero, one to a cycle, over the first second. A cycle cut off at
    // either end may put the count out by one.
    for (std::size_t i = 0; i < kSampleRate; ++i) cycles += samples[i] < 0 && samples[i + 1] >= 0;
    EXPECT_NEAR(cycles, 440, 1);
    // A peak of -20 dB is 10^(-20/20), or 0.1 of full scale.
    EXPECT_NEAR(std::ranges::max(samples), 0.1, 0.001);
    EXPECT_NEAR(samples.back(), 0, 0.001);
}

TEST(Synth, ALoopSoundsTheSameWhereverItIsCut) {
    const std::string loop = "noise 0.2\nloop 2\nreverb 0.5\n";
    Samples acrossTheSeam = Render(Parse(loop + "play sine 1.5 1 C4"));
    const Samples inTheMiddle = Render(Parse(loop + "play sine 0.5 1 C4"));
    ASSERT_EQ(acrossTheSeam.size(), 2u * kSampleRate);
    // Turning the loop by one second moves the note's start from 1.5 to 0.5 and brings the part
    // that ran over the end back behind it. Noise and reverb have to wrap in the same way for the
    // two to match.
    std::ranges::rotate(acrossTheSeam, acrossTheSeam.begin() + kSampleRate);
    EXPECT_TRUE(
        std::ranges::equal(acrossTheSeam, inTheMiddle, [](double a, double b) { return std::abs(a - b) < 1e-9; }));
}

TEST(Synth, AWaveFileIsSixteenBitMonoAndClips) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes; a plain literal would end at the first of them. The -2
    // lies beyond full scale and has to be held at the limit, not wrapped round.
    EXPECT_EQ(EncodeWave({0.5, -2}),
              "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xac\0\0\x88\x58\1\0\2\0\x10\0data\4\0\0\0\0\x40\1\x80"s);
}

/// The samples of a wave that EncodeWave wrote.
Samples DecodeWave(const std::string& bytes) {
    // Skips the four letters of the tag and the four bytes of the size that follows it.
    const std::size_t data = bytes.find("data") + 8;
    Samples samples((bytes.size() - data) / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Goes through unsigned bytes, since a negative char would spread its sign over the high
        // byte. The low byte comes first: 0x00 0x40 is 16384, which gives 0.5.
        const auto low = std::uint8_t(bytes[data + 2 * i]), high = std::uint8_t(bytes[data + 2 * i + 1]);
        samples[i] = std::int16_t(high << 8 | low) / 32768.0;
    }
    return samples;
}

// Full scale is 0 and half of it about -6; silence gives minus infinity, which fails any
// comparison of levels.
double Decibels(double level) {
    return 20 * std::log10(level);
}

// As the game plays them, at full volume: the music about -18 dBFS RMS and the effects peaking near -3 dBFS, the
// ones that come in quick runs or under everything a little lower. Nothing reaches full scale, a loop's end meets
// its start, and an effect starts and ends at rest, so that none of them clicks.
TEST(Synth, EveryClipOfTheGameHasItsLevelAndNeverClicks) {
    const std::map<std::string, double> quieterEffects = {{"drop_money", -6}, {"footsteps", -9}};
    constexpr double kEffectPeak = -3, kMusicLevel = -18, kTolerance = 0.5;  ///< dBFS
    constexpr double kAtRest = 0.002, kLargestSeam = 0.01;                   ///< of full scale

    bool hasMusic = false;
    for (const auto& file : std::filesystem::directory_iterator(Engine::DefaultAssetsDir() / "sound")) {
        const std::string name = file.path().stem();
        SCOPED_TRACE(name);
        const Samples samples = DecodeWave(Testing::ReadFile(file.path()));
        ASSERT_FALSE(samples.empty());
        double peak = 0, power = 0;
        for (const double sample : samples) {
            peak = std::max(peak, std::abs(sample));
            power += sample * sample;
        }
        // The highest sixteen-bit sample decodes to exactly this, so a single sample at full scale
        // is enough to fail.
        EXPECT_LT(peak, 32767 / 32768.0) << "it clips";
        const double seam = std::abs(samples.back() - samples.front());
        if (name == "music") {
            hasMusic = true;
            // The root of the mean square, which follows loudness over the whole clip; -18 dB is
            // about 0.126.
            EXPECT_NEAR(Decibels(std::sqrt(power / double(samples.size()))), kMusicLevel, kTolerance);
            EXPECT_LT(seam, kLargestSeam);
            continue;
        }
        const auto quieter = quieterEffects.find(name);
        EXPECT_NEAR(Decibels(peak), quieter == quieterEffects.end() ? kEffectPeak : quieter->second, kTolerance);
        // Held to a loop's rule: its ends have to meet, but need not be at rest.
        if (name == "footsteps") {
            EXPECT_LT(seam, kLargestSeam);
        } else {
            EXPECT_LT(std::abs(samples.front()), kAtRest);
            EXPECT_LT(std::abs(samples.back()), kAtRest);
        }
    }
    // Without this, a missing music file would pass unnoticed, as the loop checks just the files
    // it finds.
    EXPECT_TRUE(hasMusic);
}

}  // namespace
}  // namespace Synth
