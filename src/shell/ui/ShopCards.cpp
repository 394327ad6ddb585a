/*
 * Fills shop cards from product records and passes a purchase on by its MarketID. Both SetData
 * methods go through SetProduct, which keeps a pointer to the record and not a copy, so the record
 * has to outlive the card's use of it. PackageCards finds the card for a product by AssetID, shows
 * it and fills it.
 */
#include "shell/ui/ShopCards.h"

#include "engine/services/Services.h"
#include "foundation/data/RefRecords.h"
#include "shell/services/ShopManager.h"

using namespace Engine;
using namespace Game;
using namespace Shell;

void UIShopCard::OnCreate() {
    Bind(btnBuy, {this, &UIShopCard::OnClickBuy});
    // This can fire before the card has a product, which is why ShowPrice tests the pointer.
    Localization::LanguageChanged().Add(this, &UIShopCard::ShowPrice);
}

void UIShopCard::SetProduct(const RefShopProduct& product) {
    m_shopProduct = &product;
    ShowPrice();
}

void UIShopCard::ShowPrice() {
    if (m_shopProduct) SetText(txtPrice, GetService<Store>().PriceText(m_shopProduct->MarketID));
}

void UIShopCard::OnClickBuy() {
    if (m_shopProduct) ShopManager::Instance().GetItem(m_shopProduct->MarketID);
}

void UIShopPackage::SetData(const RefShopProduct& product) {
    SetProduct(product);
    SetTerm(txtTitle, product.ProductNameLocalKey);
    SetTerm(txtDescription, product.ProductTextLocalKey);
}

const std::string& UIShopPackage::MarketID() const {
    return ShopProduct()->MarketID;
}

bool UIShopPackage::IsRemoveAd() const {
    return ShopProduct()->Item1Type == int(Define::eShopItemType::REMOVE_AD);
}

bool UIShopPackage::IsRemoveFullAd() const {
    return ShopProduct()->Item1Type == int(Define::eShopItemType::REMOVE_FULL_AD);
}

void UIShopCurrency::SetData(const RefShopProduct& product) {
    SetProduct(product);
    SetText(txtQuantity, std::to_string(product.Item1Amount));
    SetText(txtSales, fmt::format("{}%", product.ExtraAdd));
    // Hides the badge around the label, not just the text: an ExtraAdd of 20 shows "20%", and 0
    // shows no badge at all.
    if (txtSales) Show(txtSales->GetObject().Parent(), product.ExtraAdd != 0);
}

void PackageCards::HideAll() const {
    for (const UIShopPackage* card : {ad1, ad2, premiumpass, vippass}) Show(card, false);
}

UIShopPackage* PackageCards::Load(const RefShopProduct& product) const {
    const std::pair<std::string_view, UIShopPackage*> cards[] = {
        {"ad1", ad1}, {"ad2", ad2}, {"premiumpass", premiumpass}, {"vippass", vippass}};
    // A card that is not set is skipped, so its product ends in null just as an unknown AssetID
    // does. The other cards are left as they are; HideAll clears them.
    for (const auto& [assetId, card] : cards) {
        if (!card || assetId != product.AssetID) continue;
        Show(card, true);
        card->SetData(product);
        return card;
    }
    return nullptr;
}
