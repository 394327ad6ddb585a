#pragma once

#include "shell/ui/ShopCards.h"
#include "shell/ui/UIPanel.h"

/// "Canvas_Promotion": up to two products of the promoted kind.
class UIPromotion : public UIPanel {
public:
    ButtonRef btnClose;
    PackageCards m_packageCards;  ///< in a Layout, as any two may be shown

    /// Hides the pop-up when there is nothing to promote.
    void SetData();
    void OnClickClose() { Hide(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void LoadPackage(const Game::RefShopProduct& product) { m_packageCards.Load(product); }
    void OnPurchaseSuccess(const std::string& productId);

    const Game::RefShopProduct* m_shopProduct1 = nullptr;
    const Game::RefShopProduct* m_shopProduct2 = nullptr;
};
