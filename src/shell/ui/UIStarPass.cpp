/*
 * Builds the reward ladder once, on the first frame, with one row for each free reward, and
 * afterwards only refreshes it. RefreshUI is the one place that brings rows, buy buttons and
 * unclaimed totals in line with the passes owned; it runs after the build, on each later enabling
 * and after a purchase. Claims are booked by the rows themselves, which call back here for the
 * sound and the event.
 */
#include "shell/ui/UIStarPass.h"

#include "engine/ui/Layer.h"
#include "foundation/core/TwEventSystem.h"
#include "foundation/data/MoneyFormatter.h"
#include "park/economy/GameManager.h"
#include "park/economy/StarPassManager.h"
#include "shell/services/ShopManager.h"
#include "shell/ui/AudioManager.h"
#include "shell/ui/Payment.h"
#include "shell/ui/UIRewardAnimationManager.h"
#include "shell/ui/UIStarPassSlot.h"

using namespace Engine;
using namespace Game;
using namespace Shell;
using Define::eStarPassType;

Ui::Layer* UIStarPass::Overlay() const {
    return GetComponent<Ui::Layer>();
}

void UIStarPass::OnCreate() {
    Bind(btnClose, {this, &UIStarPass::OnClickClose});
    Bind(btnBuyPremium, {this, [] { ShopManager::Instance().BuyPremium(); }});
    Bind(btnBuyVip, {this, [] { ShopManager::Instance().BuyVip(); }});
    FollowWallet(this, txtMoney, txtDiamond, DiamondText::Short);
}

void UIStarPass::OnFirstFrame() {
    PlayOn(UIRewardAnimationManager::Instance().OnGoldReward, m_feedbackGoldReward);
    PlayOn(UIRewardAnimationManager::Instance().OnDiamondReward, m_feedbackDiamondReward);
    const StarPassManager& pass = StarPassManager::Instance();
    SetData(pass.ListStarPassFree(), pass.ListStarPassPremium(), pass.ListStarPassVip());
    Detach();
    // Set only once the rows exist, so that OnEnable leaves the first refresh to this method.
    m_isInitialized = true;
    RefreshUI();
}

void UIStarPass::OnEnable() {
    // Whatever was bought, the whole panel is refreshed, so the product's id is not needed.
    ShopManager::Instance().OnPurchaseSuccess.Add(this, [this](const std::string&) { RefreshUI(); });
    if (m_isInitialized) RefreshUI();
}

void UIStarPass::OnDisable() {
    if (ShopManager::IsValid()) ShopManager::Instance().OnPurchaseSuccess.RemoveAll(this);
}

void UIStarPass::SetData(const Rows& freeList, const Rows& premiumList, const Rows& vipList) {
    for (std::size_t i = 0; i < freeList.size(); ++i) {
        Object& row = slotTemplateRT.Instantiate(&longScrollView->Content().GetObject());
        row.SetName("Item_" + std::to_string(i));
        row.SetActive(true);

        const Ref slot = m_rows.emplace_back(row.GetComponent<UIStarPassSlot>());
        // The tracks are paired by index, and a row claims all three rewards under the free
        // reward's level, so the same index must mean the same level in each list. With ten free
        // and seven premium rewards, rows 7 to 9 get null for premium.
        slot->SetData(*freeList[i], i < premiumList.size() ? premiumList[i] : nullptr,
                      i < vipList.size() ? vipList[i] : nullptr, *this);
        // Assigned after SetData, which works because the cells hold a reference to these fields
        // and read them only when a reward is claimed.
        slot->onClickRewardFree = OnClaimed(m_clipFreeReward);
        slot->onClickRewardPremium = OnClaimed(m_clipPremiumReward);
        slot->onClickRewardVip = OnClaimed(m_clipVipReward);
    }
    longScrollView->Rearrange();
}

Callback<> UIStarPass::OnClaimed(const SoundClip& clip) {
    // The clip is captured by value, so the callback keeps its own copy and does not depend on the
    // reference passed in.
    const auto announce = [clip] {
        AudioManager::Instance().PlayOneShot(clip);
        TwEventSystem::Instance().Publish(EventStarPassRewardConfirm());
    };
    return {this, announce};
}

void UIStarPass::RefreshUI() {
    for (UIStarPassSlot* row : m_rows) {
        // Rows that are gone or switched off are passed over.
        if (row && row->GetObject().IsActiveSelf()) row->RefreshUI();
    }

    const ShopManager& shop = ShopManager::Instance();
    Show(btnBuyPremium, !shop.IsStarpassPremium());
    Show(btnBuyVip, !shop.IsStarpassVip());
    UnclaimedReward(shop.IsStarpassPremium(), eStarPassType::PREMIUM, objPremium, txtPremiumUnclaimedGold,
                    txtPremiumUnclaimedDiamond);
    UnclaimedReward(shop.IsStarpassVip(), eStarPassType::VIP, objVip, txtVipUnclaimedGold, txtVipUnclaimedDiamond);
}

void UIStarPass::UnclaimedReward(bool isPassBought, eStarPassType passType, Object* obj, Ui::Label* goldText,
                                 Ui::Label* diamondText) {
    // The totals are an offer to those without the pass. Once it is owned the block is hidden and
    // nothing is summed.
    Show(obj, !isPassBought);
    if (isPassBought) return;

    std::int64_t allGold = 0, allDiamonds = 0;
    // Covers the earlier stages only: in stage 4 it adds up stages 3, 2 and 1, and in stage 1 the
    // loop does not run and both totals are 0.
    for (int stage = GameManager::Instance().Stage() - 1; stage >= 1; --stage) {
        // Fresh zeros for each stage, so that no amount is carried over from the previous one and
        // counted twice.
        std::int64_t gold = 0;
        int diamonds = 0;
        StarPassManager::Instance().GetUnclaimedRewards(stage, passType, gold, diamonds);
        allGold += gold;
        allDiamonds += diamonds;
    }
    SetText(goldText, MoneyFormatter::FormatMoney(allGold));
    SetText(diamondText, MoneyFormatter::FormatMoney(allDiamonds));
}

void UIStarPass::OnClickClose() {
    AudioManager::Instance().PlayPopupClose();
    // Published on closing as well, whether or not a reward was claimed.
    TwEventSystem::Instance().Publish(EventStarPassRewardConfirm());
    Hide();
}
