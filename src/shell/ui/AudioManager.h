#pragma once

#include "engine/audio/SoundSource.h"
#include "foundation/core/Singleton.h"

/// A stage's music and sounds. The scene sets the sources and the clips; what it leaves out is silent.
class AudioManager : public Singleton<AudioManager> {
public:
    // The first four carry their own clips, and the music loops.
    Engine::Ref<Engine::SoundSource> m_asMusic, m_asButtonClick, m_asItemStack, m_asItemDown, m_asOneShot;
    Engine::SoundClip m_clipPopupClose, m_clipStarpassLevelUp, m_clipStandOpen, m_clipPenUnlock, m_clipMoneyPickup,
        m_clipDropMoney, m_clipMoveFood, m_clipOfficeLevelUp;

    // These start again when they are repeated.
    void PlayMusic() { Restart(m_asMusic); }
    void PlayButtonClick() { Restart(m_asButtonClick); }
    void PlayItemStack() { Restart(m_asItemStack); }
    void PlayItemDown() { Restart(m_asItemDown); }
    void StopMusic();

    // These overlap.
    void PlayOneShot(const Engine::SoundClip& clip);
    void PlayPopupClose() { PlayOneShot(m_clipPopupClose); }
    void PlayStarpassLevelUp() { PlayOneShot(m_clipStarpassLevelUp); }
    void PlayStandOpen() { PlayOneShot(m_clipStandOpen); }
    void PlayPenUnlock() { PlayOneShot(m_clipPenUnlock); }
    void PlayMoneyPickup() { PlayOneShot(m_clipMoneyPickup); }
    void PlayDropMoney() { PlayOneShot(m_clipDropMoney); }
    void PlayMoveFood() { PlayOneShot(m_clipMoveFood); }
    void PlayOfficeLevelUp() { PlayOneShot(m_clipOfficeLevelUp); }

private:
    void OnFirstFrame() override;

    static void Restart(Engine::SoundSource* source);
};

/// Makes the Button on its object click.
class UIButtonSound : public Engine::Component {
private:
    void OnFirstFrame() override;
};
