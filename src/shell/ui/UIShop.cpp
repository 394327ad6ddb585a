/*
 * Fills the shop once, on the first frame, from the categories and products that ShopManager
 * lists, and from then on only hides package cards. The cards shown are kept in m_listPackage,
 * which both OnPurchaseSuccess and HideOwnedCards search. Purchases are heard only while the panel
 * is enabled, so OnEnable checks again for anything bought in the meantime.
 */
#include "shell/ui/UIShop.h"

#include "engine/ui/Layer.h"
#include "foundation/data/RefRecords.h"
#include "shell/services/ShopManager.h"
#include "shell/ui/Payment.h"

using namespace Engine;
using namespace Game;
using namespace Shell;
using Define::eShopItemType;
using Define::eShopType;

namespace {

/// Any one way of removing the advertisements stands for all the others.
bool IsOwned(const RefShopProduct& product) {
    const ShopManager& shop = ShopManager::Instance();
    return shop.IsBoughtNonConsumableProduct(product.MarketID) ||
           (shop.IsRemoveAd() && ShopManager::RemovesAds(eShopItemType(product.Item1Type)));
}

}  // namespace

Ui::Layer* UIShop::Canvas() const {
    return GetComponent<Ui::Layer>();
}

void UIShop::OnCreate() {
    m_packageCards.HideAll();
    Show(m_diamondSection, false);
    Bind(btnClose, {this, &UIShop::OnClickClose});
}

void UIShop::OnFirstFrame() {
    Detach();
    FollowWallet(this, txtMoney, txtDiamond, DiamondText::Short);
    LoadShop();
}

void UIShop::OnEnable() {
    ShopManager::Instance().OnPurchaseSuccess.Add(this, &UIShop::OnPurchaseSuccess);
    HideOwnedCards();  // the star pass and the promotion sell them too
}

void UIShop::OnDisable() {
    // The manager may already be gone when the panel is disabled, so it is asked for only while
    // valid.
    if (ShopManager::IsValid()) ShopManager::Instance().OnPurchaseSuccess.RemoveAll(this);
}

void UIShop::LoadShop() {
    const ShopManager& shop = ShopManager::Instance();
    int cards = 0;
    for (const RefShopCategory* category : shop.ListShopCategory()) {
        if (category->ShopType == int(eShopType::GEM)) LoadGem(shop.ListShopDiamondProduct());
        if (category->ShopType != int(eShopType::PACKAGE)) continue;
        for (const RefShopProduct* product : shop.ListShopPackageProduct()) {
            // The limit counts cards laid out, not products looked at: with ProductCnt 3 and the
            // first of five products owned, the second to fourth get cards. The count runs on from
            // one package category to the next.
            if (cards >= category->ProductCnt) break;
            if (IsOwned(*product)) continue;
            LoadPackage(*product);
            ++cards;
        }
    }
    longScrollView->Rearrange();
}

void UIShop::LoadPackage(const RefShopProduct& product) {
    UIShopPackage* card = m_packageCards.Load(product);
    // A null card must stay out, as the searches below dereference each entry; a card that Load
    // returns a second time is listed once.
    if (card && std::ranges::count(m_listPackage, card, &Ref<UIShopPackage>::Get) == 0)
        m_listPackage.emplace_back(card);
}

void UIShop::LoadGem(const std::vector<const RefShopProduct*>& products) {
    m_diamondSection->MoveToLast();
    Show(m_diamondSection, true);
    // Stops at the shorter of the two: six packs and four slots fill four slots, while two packs
    // leave the last two slots untouched.
    for (std::size_t i = 0; i < std::min(products.size(), m_diamondSlots.size()); ++i)
        m_diamondSlots[i]->SetData(*products[i]);
}

void UIShop::OnPurchaseSuccess(const std::string& marketId) {
    const auto bought = std::ranges::find(m_listPackage, marketId, &UIShopPackage::MarketID);
    // Something without a package card was bought, such as a diamond pack, so no card has to go.
    if (bought == m_listPackage.end()) return;
    // Hidden outright, because IsOwned need not hold for a product that can be bought again. The
    // call after it takes away other cards that this purchase covers.
    Show(*bought, false);
    HideOwnedCards();
}

void UIShop::HideOwnedCards() {
    if (m_listPackage.empty()) return;
    for (const UIShopPackage* card : m_listPackage) {
        if (IsOwned(*card->ShopProduct())) Show(card, false);
    }
    longScrollView->Rearrange();
}
