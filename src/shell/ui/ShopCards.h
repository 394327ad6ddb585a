#pragma once

#include "shell/ui/Widgets.h"

namespace Game {
struct RefShopProduct;
}

/// A product with its price and the button that buys it.
class UIShopCard : public Engine::Component {
public:
    ButtonRef btnBuy;
    LabelRef txtPrice;
    ImageRef imgIcon;  ///< its picture is the builder's

    const Game::RefShopProduct* ShopProduct() const { return m_shopProduct; }
    void OnClickBuy();

protected:
    void SetProduct(const Game::RefShopProduct& product);

private:
    void OnCreate() override;

    void ShowPrice();

    const Game::RefShopProduct* m_shopProduct = nullptr;
};

class UIShopPackage : public UIShopCard {
public:
    LabelRef txtTitle, txtDescription;
    ImageRef imgComposition;  ///< its picture is the builder's

    void SetData(const Game::RefShopProduct& product);

    // Only after SetData.
    const std::string& MarketID() const;
    bool IsRemoveAd() const;
    bool IsRemoveFullAd() const;
};

/// A pack of diamonds.
class UIShopCurrency : public UIShopCard {
public:
    LabelRef txtQuantity;
    LabelRef txtSales;  ///< a direct child of the badge, which hides when there is no bonus

    void SetData(const Game::RefShopProduct& product);
};

/// A panel's four package cards, each named after the AssetID of the products that it shows.
struct PackageCards {
    Engine::Ref<UIShopPackage> ad1, ad2, premiumpass, vippass;

    void HideAll() const;
    /// Shows the product on its card. Null when it has none.
    UIShopPackage* Load(const Game::RefShopProduct& product) const;
};
