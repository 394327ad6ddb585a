#pragma once

#include "foundation/core/Singleton.h"
#include "foundation/storage/SaveRecords.h"

namespace Game {

/// Applies the sound and haptics switches at its first frame, and saves them at every change.
class SettingManager : public PersistentSingleton<SettingManager> {
public:
    const Game::Setting& Setting() const { return m_setting; }

    void LoadSettings();
    void SaveSettings();
    // These two leave the record as it is.
    void SoundEnable(bool enable);
    void HapticEnable(bool enable);

    /// Flips the switch. `onChanged` gets its new value.
    void ChangeSound(const Engine::Callback<bool>& onChanged = {});
    void ChangeHaptic(const Engine::Callback<bool>& onChanged = {});

protected:
    void OnFirstFrame() override { LoadSettings(); }

private:
    Game::Setting m_setting;
};

}  // namespace Game
