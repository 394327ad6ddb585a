#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "park/unlocks/IUnlockable.h"

struct EventDeleteStageInfo;

/// A barrier that goes away.
class UnlockGate : public Engine::Component, public IUnlockable {
public:
    void Unlock() override { GetObject().SetActive(false); }
    void LoadUnlocked() override {}
};

/// Raises an event when it is unlocked, at once or a moment later.
class UnlockDelayed : public Engine::Component, public IUnlockable {
public:
    Engine::Event<> onUnlock;
    bool m_isDelayed = false;
    bool m_useInvoke = false;  ///< a delayed call, which also works while the object is inactive
    float m_delayTime = 0.5f;  ///< seconds

    void Unlock() override;
    void LoadUnlocked() override {}
    void DelayedUnlockInvoke() { onUnlock.Raise(); }

private:
    Engine::Routine coUnlock();
};

namespace Game {

/// Relays an unlock to the scene's wiring.
class UnlockEventHandler : public Engine::Component, public IUnlockable {
public:
    Engine::Event<> onUnlock;
    Engine::Event<> onLoadUnlocked;

    bool IsUnlocked() const { return m_isUnlocked; }
    void Unlock() override;
    void LoadUnlocked() override;

private:
    bool m_isUnlocked = false;
};

/// Tells the first unlock of something in a stage from the later ones, by a flag named after its object.
class PreferenceUnlockChecker : public Engine::Component {
public:
    Engine::Event<> onUnlock;    ///< the first time
    Engine::Event<> onUnlocked;  ///< every later time
    std::string m_prefix = "unlock";
    std::string m_defaultValue = "none";
    std::string m_unlockValue = "unlocked";
    std::string addString;

    void UnlockChecker();
    /// Subscribed at the first frame. A scene subscribes it itself for a checker that may never be shown.
    void OnDeleteStageInfo(const EventDeleteStageInfo& wipe);

private:
    void OnFirstFrame() override;
    std::string Key(int stage) const;
};

}  // namespace Game
