/*
 * Keeps the sound and haptics switches in one record, applies them to the engine when loaded or
 * flipped, and stores the record after each flip.
 */
#include "foundation/storage/SettingManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Haptics.h"
#include "foundation/storage/SaveManager.h"

namespace Game {

void SettingManager::LoadSettings() {
    // Without a saved record the defaults apply, and both switches are on.
    m_setting = SaveManager::Instance().LoadSetting().value_or(Game::Setting());
    SoundEnable(m_setting.sound);
    HapticEnable(m_setting.haptic);
}

void SettingManager::SaveSettings() {
    SaveManager::Instance().SaveSetting(m_setting);
}

void SettingManager::SoundEnable(bool enable) {
    Engine::Audio::SetListenerVolume(enable ? 1 : 0);
}

void SettingManager::HapticEnable(bool enable) {
    Engine::Haptics::SetEnabled(enable);
}

void SettingManager::ChangeSound(const Engine::Callback<bool>& onChanged) {
    m_setting.sound = !m_setting.sound;
    SoundEnable(m_setting.sound);
    SaveSettings();
    // Comes last, so the listener finds the new value applied and saved.
    onChanged(m_setting.sound);
}

void SettingManager::ChangeHaptic(const Engine::Callback<bool>& onChanged) {
    m_setting.haptic = !m_setting.haptic;
    HapticEnable(m_setting.haptic);
    SaveSettings();
    onChanged(m_setting.haptic);
}

}  // namespace Game
