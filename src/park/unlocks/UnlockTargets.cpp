/*
 * Each target turns an unlock into events for its listeners: at once, after a delay, or by a
 * stored flag that separates the first unlock from later ones.
 */
#include "park/unlocks/UnlockTargets.h"

#include <fmt/core.h>

#include "foundation/core/TwEventSystem.h"
#include "foundation/storage/EncryptedPreferences.h"
#include "park/economy/GameManager.h"

using namespace Engine;

void UnlockDelayed::Unlock() {
    if (!m_isDelayed) {
        onUnlock.Raise();
    } else if (m_useInvoke) {
        CallLater("DelayedUnlockInvoke", m_delayTime, [this] { DelayedUnlockInvoke(); });
    } else {
        StartRoutine(coUnlock());
    }
}

Routine UnlockDelayed::coUnlock() {
    co_await Seconds{m_delayTime};
    onUnlock.Raise();
}

namespace Game {

void UnlockEventHandler::Unlock() {
    m_isUnlocked = true;
    onUnlock.Raise();
}

void UnlockEventHandler::LoadUnlocked() {
    m_isUnlocked = true;
    onLoadUnlocked.Raise();
}

void PreferenceUnlockChecker::UnlockChecker() {
    const std::string key = Key(GameManager::Instance().Stage());
    // A missing key loads as the default, so with "none" the first check raises onUnlock and
    // stores "unlocked"; the next finds a different value and raises onUnlocked instead.
    if (EncryptedPreferences::LoadString(key, m_defaultValue) != m_defaultValue) return onUnlocked.Raise();
    onUnlock.Raise();
    EncryptedPreferences::SaveString(key, m_unlockValue);
}

void PreferenceUnlockChecker::OnDeleteStageInfo(const EventDeleteStageInfo& wipe) {
    // Writing the default back, under the wiped stage's key, makes the next check there count as
    // the first again.
    EncryptedPreferences::SaveString(Key(wipe.stage), m_defaultValue);
}

void PreferenceUnlockChecker::OnFirstFrame() {
    TwEventSystem::Instance().Subscribe<EventDeleteStageInfo>({this, &PreferenceUnlockChecker::OnDeleteStageInfo});
}

std::string PreferenceUnlockChecker::Key(int stage) const {
    return fmt::format("{}_{}_{}_{}", m_prefix, stage, GetObject().Name(), addString);
}

}  // namespace Game
