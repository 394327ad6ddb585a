#pragma once

#include "engine/tween/Tween.h"
#include "foundation/data/Define.h"
#include "park/items/TriggerArea.h"

namespace Game {

class UnlockResource;
struct RefTriggerBuffList;

/// The pad on which one kind of boost is offered. It must start active, and hides itself until it is needed.
class UnlockTriggerBoostArea : public TriggerArea {
public:
    Engine::Callback<> OnTriggerClose;  ///< whenever it is hidden

    Define::eBoostType BoostType = Define::eBoostType::NONE;
    Engine::Ref<UnlockResource> m_unlockResource;  ///< what the keeper must do on it to see the offer
    /// The price icons. The one that is shown bobs in its parent's x-y plane.
    Engine::Ref<Engine::Object> m_needCurrency, m_needDiamond, m_needAd;

    void SetTriggerBuff(const RefTriggerBuffList& refTriggerBuff);
    void Deactivate() { GetObject().SetActive(false); }

    void OnActorEnter(Engine::Collider& other);
    void OnActorStay(Engine::Collider&) {}
    void OnActorExit(Engine::Collider& other);
    void OnUnlocked();
    void OnApplyBoost() { Deactivate(); }

private:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

    const RefTriggerBuffList* m_refTriggerBuff = nullptr;
    Engine::Tween m_tweener;
};

}  // namespace Game
