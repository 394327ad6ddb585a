#pragma once

#include "shell/ui/LongScrollView.h"
#include "shell/ui/ShopCards.h"
#include "shell/ui/UIPanel.h"

/// "Canvas_Shop". It is filled once; after that, cards only go as they are bought.
class UIShop : public UIPanel {
public:
    ButtonRef btnClose;
    LabelRef txtMoney, txtDiamond;
    Engine::Ref<LongScrollView> longScrollView;
    ElementRef m_rectGold, m_rectDiamond;
    // The cards and the diamond section are children of the scroll content.
    PackageCards m_packageCards;
    ObjectRef m_diamondSection;
    std::vector<Engine::Ref<UIShopCurrency>> m_diamondSlots;  ///< one for each pack, by ViewOrder

    Engine::Ui::Element* RectGold() const { return m_rectGold; }
    Engine::Ui::Element* RectDiamond() const { return m_rectDiamond; }
    Engine::Ui::Layer* Canvas() const;

    void OnClickClose() { Hide(); }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

    void LoadShop();
    void LoadPackage(const Game::RefShopProduct& product);
    void LoadGem(const std::vector<const Game::RefShopProduct*>& products);
    void OnPurchaseSuccess(const std::string& marketId);
    void HideOwnedCards();

    std::vector<Engine::Ref<UIShopPackage>> m_listPackage;  ///< those that have been shown
};
