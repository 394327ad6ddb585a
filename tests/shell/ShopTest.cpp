/*
 * Buys shop products in a launched game and compares diamonds, money, ownership and the banner
 * with the product data. Purchases go in through GetItem, BuyPremium or BuyVip, and their effects
 * are read back from the managers and the scripted ad service.
 */
#include "foundation/storage/SaveManager.h"
#include "shell/BareShellTest.h"

using namespace Game;
using namespace Testing;
using Define::eShopItemType;

namespace {

class ShopTest : public BareShellTest {
protected:
    ShopTest() { Launch(); }

    static ShopManager& Shop() { return ShopManager::Instance(); }
    static int Diamonds() { return GameManager::Instance().Diamond(); }
};

TEST_F(ShopTest, APackIsGrantedEveryTimeAndABundlesExtrasOnce) {
    int purchases = 0;
    Shop().OnPurchaseSuccess.Add(&m_owner, [&](const std::string&) { ++purchases; });
    m_services.ads->m_isBannerShown = true;
    // Four of these five calls count as purchases: the unknown id raises nothing, while the second
    // bundle raises the event but adds neither diamonds nor money.
    for (const char* id : {"diamonds_1", "diamonds_1", "no_ads_bundle", "no_ads_bundle", "unknown"}) Shop().GetItem(id);

    const RefShopProduct* bundle = Shop().FindShopProduct("no_ads_bundle");
    EXPECT_EQ(Diamonds(), 2 * Shop().FindShopProduct("diamonds_1")->Item1Amount + bundle->Item2Amount);
    EXPECT_EQ(GameManager::Instance().Money(), bundle->Item3Amount);
    EXPECT_EQ(purchases, 4);
    EXPECT_FALSE(m_services.ads->m_isBannerShown);
    EXPECT_FALSE(Shop().IsBoughtNonConsumableProduct("diamonds_1"));
}

TEST_F(ShopTest, WhatIsOwnedComesBackAfterARestartWithoutItsDiamonds) {
    StarPassManager::Instance().AddStarPoint(1, false);
    GameSceneManager::Instance().LoadStage(2);
    FinishLoading();
    Shop().BuyPremium();
    EXPECT_GT(Diamonds(), 0) << "the first stage's premium track";
    Shop().GetItem("no_ads_bundle");
    // Read after the bundle is granted, so a restore that paid the diamonds again would show as a
    // different saved amount.
    const int diamonds = Diamonds();

    Relaunch();
    EXPECT_TRUE(Shop().IsRemoveAd());
    EXPECT_TRUE(Shop().IsStarpassPremium());
    EXPECT_FALSE(Shop().IsStarpassVip());
    EXPECT_TRUE(Shop().IsBoughtNonConsumableProduct("premium_pass"));
    EXPECT_EQ(SaveManager::Instance().LoadDiamond(), diamonds);

    AdManager::Instance().ShowAd(AdManager::AdType::BANNER);
    // A scripted banner turns on in the answer to its load, not in the call, so without these
    // steps the check below could pass too early.
    Step(2);
    EXPECT_FALSE(m_services.ads->m_isBannerShown);
}

TEST_F(ShopTest, APromotionOffersWhatIsNotOwnedUntilItIsBought) {
    const int zone = CReferenceManager::Instance().PromotionOpenId();
    Shop().GetItem("no_ads");
    Shop().BuyPremium();
    // The promotion opens at its own zone and just once: the zone before it and a second try both
    // give false.
    EXPECT_FALSE(Shop().DoPromotionOpen(zone - 1));
    EXPECT_TRUE(Shop().DoPromotionOpen(zone));
    EXPECT_FALSE(Shop().DoPromotionOpen(zone));

    std::vector<bool> changes;
    Shop().OnPromotionShopChanged.Add(&m_owner, [&](bool isOn) { changes.push_back(isOn); });
    Shop().GetItem("no_ads_bundle");
    EXPECT_EQ(Shop().PromotionShopType(), eShopItemType::STARPASS_VIP);
    Shop().BuyVip();
    EXPECT_EQ(changes, std::vector{false});
    EXPECT_FALSE(Shop().DoPromotionOpen(zone));
}

}  // namespace
