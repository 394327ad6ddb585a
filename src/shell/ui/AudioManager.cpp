/*
 * Starts the music at the first frame and gives buttons their click, with null checks because the
 * scene may leave a source unset.
 */
#include "shell/ui/AudioManager.h"

#include "shell/ui/Widgets.h"

using namespace Engine;

void AudioManager::OnFirstFrame() {
    Singleton::OnFirstFrame();
    PlayMusic();
}

void AudioManager::Restart(SoundSource* source) {
    if (source) source->Play();
}

void AudioManager::StopMusic() {
    if (m_asMusic) m_asMusic->Stop();
}

void AudioManager::PlayOneShot(const SoundClip& clip) {
    if (m_asOneShot) m_asOneShot->PlayOneShot(clip);
}

void UIButtonSound::OnFirstFrame() {
    // The manager is looked up at each click, not when the button is bound.
    Shell::Bind(GetComponent<Ui::Button>(), {this, [] { AudioManager::Instance().PlayButtonClick(); }});
}
