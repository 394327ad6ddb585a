/*
 * Offers a boost to the keeper who steps on the pad. SetTriggerBuff chooses the row and its price
 * icon, entering and leaving start and end the check of the UnlockResource, and its eventUnlocked
 * opens the popup. Applying the boost there hides the pad, and OnDisable then tells whoever has
 * bound OnTriggerClose.
 */
#include "visitors/events/UnlockTriggerBoostArea.h"

#include "engine/physics/Collider.h"
#include "foundation/data/CReferenceManager.h"
#include "park/unlocks/UnlockResource.h"
#include "shell/ui/PanelPopupManager.h"
#include "shell/ui/PanelTemplateManager.h"
#include "shell/ui/UIBoost.h"
#include "visitors/events/BoostManager.h"

using namespace Engine;
using Define::eBoostCostType;

namespace Game {

void UnlockTriggerBoostArea::OnFirstFrame() {
    onTriggerEnter = {this, &UnlockTriggerBoostArea::OnActorEnter};
    onTriggerStay = {this, &UnlockTriggerBoostArea::OnActorStay};
    onTriggerExit = {this, &UnlockTriggerBoostArea::OnActorExit};
    BoostManager::Instance().AddUnlockTriggerBoostArea(*this);
}

void UnlockTriggerBoostArea::OnEnable() {
    if (m_unlockResource) m_unlockResource->eventUnlocked.Add(this, &UnlockTriggerBoostArea::OnUnlocked);
}

void UnlockTriggerBoostArea::OnDisable() {
    // Undone here because OnEnable adds the listener anew each time the pad is shown.
    if (m_unlockResource) m_unlockResource->eventUnlocked.RemoveAll(this);
    OnTriggerClose();
}

void UnlockTriggerBoostArea::OnActorEnter(Collider& other) {
    if (IsKeeper(other) && m_unlockResource) m_unlockResource->CheckStart();
}

void UnlockTriggerBoostArea::OnActorExit(Collider& other) {
    if (IsKeeper(other) && m_unlockResource) m_unlockResource->CheckEnd();
}

void UnlockTriggerBoostArea::OnUnlocked() {
    // A pad opens no popup before SetTriggerBuff has given it a row, nor while it has no boost
    // type.
    if (BoostType == Define::eBoostType::NONE || !m_refTriggerBuff) return;
    auto* popup = PanelTemplateManager::Instance().GetPopup<UIBoost>("Canvas_BustPopup");
    if (!popup) return;
    popup->SetBoostType(*m_refTriggerBuff);
    // Bound before the popup opens, so that applying the boost reaches this pad.
    popup->onApplyBoost = {this, &UnlockTriggerBoostArea::OnApplyBoost};
    PanelPopupManager::Instance().OpenPopup(&popup->GetObject());
}

void UnlockTriggerBoostArea::SetTriggerBuff(const RefTriggerBuffList& refTriggerBuff) {
    constexpr Vec3 kBob{-0.5f, 0.5f, 0};
    constexpr float kBobSeconds = 1;

    m_refTriggerBuff = &refTriggerBuff;
    // Rewound, or the icon would creep further from the pad with every offer.
    m_tweener.Rewind();
    m_tweener.Kill();

    const auto show = [&](Object* icon, eBoostCostType cost) {
        if (!icon) return;
        icon->SetActive(refTriggerBuff.CostType == int(cost));
        // Only the icon that matches the cost goes on to the tween, since m_tweener holds just
        // one.
        if (!icon->IsActiveSelf()) return;
        // Yoyo swings the icon between its resting place and the offset: from (1, 1, 0) to (0.5,
        // 1.5, 0) in one second, then back.
        m_tweener = Tween::LocalMove(*icon, icon->LocalPosition() + kBob, kBobSeconds)
                        .SetEase(Ease::InOutSine)
                        .SetLoops(Tween::kForever, Tween::Loop::Yoyo);
    };
    // All three are called for each offer, so that the icon of an earlier price is hidden again.
    show(m_needCurrency, eBoostCostType::CURRENCY);
    show(m_needDiamond, eBoostCostType::DIAMOND);
    show(m_needAd, eBoostCostType::AD);
}

}  // namespace Game
