#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace Game {
class UnlockMoney;
struct RefTriggerGuide;
}  // namespace Game

/// One step of a stage's growth. Buying it opens its targets and reveals the next zones.
class UnlockZone : public Engine::Component {
public:
    Engine::Event<> eventUnlocked;                                ///< when it is bought, and when it is restored
    int ID = 0;                                                   ///< 0 for a tutorial zone, which is never saved
    std::vector<Engine::Ref<Engine::Object>> listTargetToUnlock;  ///< those that carry an IUnlockable count
    std::vector<Engine::Ref<Engine::Object>> additionalUnlockZones;
    float focusDelay = 0;                          ///< seconds before the camera tour; the row's replaces it
    Engine::Ref<Game::UnlockMoney> m_unlockMoney;  ///< the one on its object when not set

    bool IsUnlocked() const { return m_isUnlocked; }

    /// Finds its row, and gives the pad its price.
    void Init();
    void Unlock();
    /// Restores a zone that was bought in an earlier run. Only the last of them reveals its next zones.
    void LoadUnlocked(bool isCurrentID);
    void LoadUnlocked() {}
    void SetTriggerSaveData(std::int64_t remaining);

    void FocusCamera();
    void TriggerGuideText();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override { TriggerGuideText(); }
    int FirstFrameOrder() const override;

    void SetUnlockMoney();
    void MarkUnlocked();
    void RevealNextZones();
    void AskForReview() const;

    const Game::RefTriggerGuide* m_refTriggerGuide = nullptr;
    bool m_isUnlocked = false;
};
