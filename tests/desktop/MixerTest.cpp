/*
 * Plays clips through SoundSource with a Desktop::Mixer in place, and reads the outcome from
 * SDL_mixer itself by its busy channels, volumes and whether a device is open. Start has to come
 * first in each test, as it makes the mixer.
 */
#include "desktop/Mixer.h"

#include "engine/audio/SoundSource.h"
#include "support/EngineTest.h"

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class MixerTest : public Testing::EngineTest {
protected:
    /// A source of a clip that outlasts any test.
    SoundSource& Start(const char* driver) {
        // Set before the mixer is made, since SDL reads the driver's name when it opens audio.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        m_mixer.emplace();
        auto& source = Object::Create("Source").AddComponent<SoundSource>();
        source.m_clip = {"music"};
        return source;
    }

    // For channel -1 SDL_mixer gives the number of channels that are playing.
    static int Playing() { return Mix_Playing(-1); }

    std::optional<Desktop::Mixer> m_mixer;
};

TEST_F(MixerTest, ASourceRestartsWhileOneShotsOverlapAndOutliveIt) {
    SoundSource& source = Start("dummy");
    source.Play();
    source.Play();
    EXPECT_EQ(Playing(), 1);
    source.PlayOneShot(source.m_clip);
    source.PlayOneShot(source.m_clip);
    EXPECT_EQ(Playing(), 3);
    source.Stop();
    EXPECT_EQ(Playing(), 2);

    Audio::SetListenerVolume(0);
    source.Play();
    // A volume of -1 changes nothing and only returns the current one.
    for (int channel = 0; channel < 3; ++channel) EXPECT_EQ(Mix_Volume(channel, -1), 0);

    // Played twice, yet one error is expected.
    source.PlayOneShot({"absent"});
    source.PlayOneShot({"absent"});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("sound/absent.wav")));
}

TEST_F(MixerTest, APauseClosesTheDeviceAndOnlyLoopsComeBack) {
    SoundSource& source = Start("dummy");
    source.m_loop = true;
    source.Play();
    source.PlayOneShot(source.m_clip);
    m_mixer->SetPaused(true);
    // Zero means that no device is open.
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    m_mixer->SetPaused(false);
    // The loop alone; the one-shot that was playing too is gone.
    EXPECT_EQ(Playing(), 1);
}

TEST_F(MixerTest, WithoutADeviceTheGameGoesOnInSilence) {
    SoundSource& source = Start("none-such");
    source.Play();
    Audio::SetListenerVolume(0.5f);
    m_mixer->SetPaused(true);
    m_mixer->SetPaused(false);
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
}

}  // namespace
