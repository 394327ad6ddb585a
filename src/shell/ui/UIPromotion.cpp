/*
 * Offers the first two promotion products of the kind that ShopManager names, and closes once one
 * of them is bought.
 */
#include "shell/ui/UIPromotion.h"

#include "foundation/data/CReferenceManager.h"
#include "shell/services/ShopManager.h"

using namespace Game;
using Define::eShopItemType;

void UIPromotion::OnCreate() {
    Shell::Bind(btnClose, {this, &UIPromotion::OnClickClose});
}

void UIPromotion::OnEnable() {
    ShopManager::Instance().OnPurchaseSuccess.Add(this, &UIPromotion::OnPurchaseSuccess);
}

void UIPromotion::OnDisable() {
    // The instance is asked for only while the manager exists, as the panel may be disabled after
    // it is gone.
    if (ShopManager::IsValid()) ShopManager::Instance().OnPurchaseSuccess.RemoveAll(this);
}

void UIPromotion::SetData() {
    const eShopItemType promoted = ShopManager::Instance().PromotionShopType();
    // A promoted pass selects passes, and anything else selects ad removal. The same test is later
    // put to the promoted type itself, so a type that is neither hides the pop-up.
    const auto isOfKind = ShopManager::IsPass(promoted) ? ShopManager::IsPass : ShopManager::RemovesAds;
    ShopManager::Products candidates = CReferenceManager::Instance().ListPromotionProduct();
    std::erase_if(candidates,
                  [&](const RefShopProduct* product) { return !isOfKind(eShopItemType(product->Item1Type)); });
    if (!isOfKind(promoted) || candidates.empty()) return Hide();

    m_packageCards.HideAll();
    m_shopProduct1 = candidates[0];
    LoadPackage(*m_shopProduct1);
    if (candidates.size() < 2) return;
    m_shopProduct2 = candidates[1];
    LoadPackage(*m_shopProduct2);
}

void UIPromotion::OnPurchaseSuccess(const std::string& productId) {
    for (const RefShopProduct* product : {m_shopProduct1, m_shopProduct2}) {
        if (product && product->MarketID == productId) Hide();
    }
}
