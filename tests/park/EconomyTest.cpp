/*
 * Drives a running park through purchases, boosts, level-ups, stage clears, restarts and absences,
 * then checks the balances, signs and popups that follow. Progress that a test needs is saved
 * before Play, so that the game starts from it, and the test then acts on the live managers.
 * Restart and Crash end a run, and the next Play shows what had really been stored. Saved values
 * outlive a run, so a test that goes round twice has to take back the marks of its first pass.
 */
#include <limits>

#include <fmt/format.h>

#include "engine/storage/Preferences.h"
#include "foundation/data/CReferenceManager.h"
#include "park/economy/StarPassManager.h"
#include "park/items/Inventory.h"
#include "park/items/Item.h"
#include "shell/services/ShopManager.h"
#include "shell/ui/UIIngame.h"
#include "support/ParkTest.h"

using namespace Engine;
using namespace Game;
using namespace Testing;
using Define::eStarPassType;

namespace {

using Economy = ParkTest;

TEST_F(Economy, TheWalletNeitherWrapsNorPaysOut) {
    constexpr auto kMostMoney = std::numeric_limits<std::int64_t>::max();
    constexpr int kMostInt = std::numeric_limits<int>::max();
    SaveManager::Instance().SaveStarPass(1, StarPassInfo{.level = 10});
    Play();
    GameManager& game = GameManager::Instance();

    game.AddMoney(1000);
    // UseMoney returns the balance that is left. A negative price must not turn into income, so
    // 1000 stays 1000 and does not become 1500.
    EXPECT_EQ(game.UseMoney(-500), 1000);
    const RefTriggerBuffList dear{.TriggerBuffType = int(Define::eBoostType::SPEED),
                                  .CostType = int(Define::eBoostCostType::CURRENCY),
                                  .Cost = kMostInt};
    // The optional tells a refusal from silence: if the callback never ran, it would still be
    // empty, and an empty optional does not equal false.
    std::optional<bool> wasPaid;
    game.ActiveBoost(dear, [&](bool paid) { wasPaid = paid; });
    EXPECT_EQ(wasPaid, false);
    EXPECT_EQ(game.Money(), 1000);

    // The first pass adds the largest value to the 1000 already held, which would overflow by
    // 1000. The second adds it to a full wallet. Both balances have to stop at the limit of their
    // type, 64 bits for money and int for diamonds.
    for (int i = 0; i < 2; ++i) {
        game.AddMoney(kMostMoney);
        game.AddDiamond(kMostInt);
    }
    EXPECT_EQ(game.Money(), kMostMoney);
    EXPECT_EQ(game.Diamond(), kMostInt);
}

TEST_F(Economy, ALevelBoughtDuringABoostKeepsTheBoostAndUpdatesTheFullSign) {
    using Define::eBoostType;
    using Define::ePlayerSkill;
    Play();
    GameManager& game = GameManager::Instance();
    Inventory& load = *Keeper().m_inventory;
    // Fills both purses first, so that the boost can be paid for whichever currency its row asks
    // for. The row is returned because the checks below work out the expected values from its
    // BuffValue and BuffRemainTime.
    const auto start = [&](eBoostType kind) {
        const RefTriggerBuffList* row = CReferenceManager::Instance()
                                            .GetRefTriggerBuffList()
                                            .Where([&](const auto& each) { return each.TriggerBuffType == int(kind); })
                                            .at(0);
        game.AddDiamond(10'000);
        game.AddMoney(1'000'000);
        game.ActiveBoost(*row, {});
        return row;
    };
    // Both boosts start before the bag is filled, so it is filled up to the boosted capacity and
    // not just the plain one.
    const RefTriggerBuffList *speed = start(eBoostType::SPEED), *pickUp = start(eBoostType::PICKUP);
    while (!load.IsFull()) load.AddNonThrow(game.PlantObject());
    EXPECT_TRUE(Keeper().m_maxIcon->IsActive());

    game.PlayerSpeedLevelUp(Define::eCurrencyType::AD);
    game.PlayerPickupLevelUp(Define::eCurrencyType::AD);
    // Speeds are stored in thousandths, and the speed buff is a factor in ten-thousandths: a level
    // value of 3000 with a BuffValue of 15000 would give 3 * 1.5 = 4.5. The pick-up buff is a
    // plain number of items added to the capacity.
    const float walk = float(Keeper().GetValueByLevel(1, ePlayerSkill::SPEED)) / 1000;
    const int capacity = Keeper().GetValueByLevel(1, ePlayerSkill::CAPACITY);
    EXPECT_FLOAT_EQ(Keeper().MoveSpeed(), walk * float(speed->BuffValue) / 10000);
    EXPECT_EQ(load.MaxInventory(), capacity + pickUp->BuffValue);
    // Nothing was put down. The sign goes out because the new level raised the capacity above what
    // he carries.
    EXPECT_FALSE(Keeper().m_maxIcon->IsActive());

    // Runs one second past the longer boost, so that both have ended. The capacity drops back to
    // the plain value of the level while the load stays as it was, so the bag counts as full again
    // and the sign has to return by itself.
    RunFor(float(std::max(speed->BuffRemainTime, pickUp->BuffRemainTime) + 1));
    EXPECT_FLOAT_EQ(Keeper().MoveSpeed(), walk);
    EXPECT_EQ(load.MaxInventory(), capacity);
    EXPECT_TRUE(Keeper().m_maxIcon->IsActive());
}

TEST_F(Economy, TheLastZoneCanRaiseTheTopLevelAndClearTheStageWithoutATour) {
    const CReferenceManager& tables = CReferenceManager::Instance();
    const RefStarPass* top = tables.GetRefStarPass(1, eStarPassType::FREE, 15);
    // With no row for level 16, level 15 is the top one, which the rest of the test relies on.
    ASSERT_FALSE(tables.GetRefStarPass(1, eStarPassType::FREE, 16));
    // Leaves exactly one zone of the stage's guide unbought, for GrantNextZone to hand over.
    SaveZonesBought(int(tables.FindRefTriggerGuide(1)->size()) - 1);
    // One point short of the top level: if the row needs 40, 39 are saved, so the points of the
    // last zone must tip it over.
    SaveManager::Instance().SaveStarPass(1, StarPassInfo{.level = 14, .starPoint = top->NeedPoint - 1});
    Play();
    Settle();
    EXPECT_FALSE(GameManager::Instance().IsStageClear());

    GrantNextZone();
    // Both windows are looked for straight after the grant, with no time run in between, so
    // neither may depend on a camera tour ending first.
    EXPECT_TRUE(IsOpen("Canvas_Level_Up"));
    EXPECT_TRUE(IsOpen("Canvas_StageClear"));
}

TEST_F(Economy, TheMapIsMarkedAtAClearOnlyWhileAStageIsLeftToClear) {
    for (const bool isLastToClear : {false, true}) {
        SCOPED_TRACE(isLastToClear ? "the last stage to clear" : "a stage of several left");
        if (isLastToClear) {
            Restart();
            // The zone that the first pass bought last grew a pen, which would show that it was bought.
            SaveManager::Instance().DeletePen(1);
        }
        const CReferenceManager& tables = CReferenceManager::Instance();
        const RefStarPass* top = tables.GetRefStarPass(1, eStarPassType::FREE, 15);
        SaveZonesBought(int(tables.FindRefTriggerGuide(1)->size()) - 1);
        SaveManager::Instance().SaveStarPass(1, StarPassInfo{.level = 14, .starPoint = top->NeedPoint - 1});
        // The first pass clears stage 1 and the key outlives Restart, so it is removed to let the
        // second pass clear the stage anew.
        EncryptedPreferences::DeleteKey("StageClear_1");
        for (int stage = 2; stage <= Content::kStageCount; ++stage) {
            // Sets the other stages to uncleared in the first pass and to cleared in the second,
            // which makes stage 1 the last one left.
            EncryptedPreferences::SaveInt(fmt::format("StageClear_{}", stage), isLastToClear ? 1 : 0);
        }
        Play();
        Settle();
        const auto& display = *FindFirst<UIIngame>();
        // The map button has to start hidden, or finding it active after the clear would prove
        // nothing.
        ASSERT_FALSE(display.btnMap->GetObject().IsActive());

        GrantNextZone();
        EXPECT_TRUE(IsOpen(isLastToClear ? "Canvas_AllStageClear" : "Canvas_StageClear"));
        EXPECT_TRUE(display.btnMap->GetObject().IsActive());
        // The button appears in both passes, but its effect shows only while another stage is left
        // to clear.
        EXPECT_EQ(display.m_mapBtnEffect->IsActive(), !isLastToClear);
    }
}

TEST_F(Economy, APassPaysAStagesDiamondsOnceAndAResetSticks) {
    SaveManager::Instance().SaveStarPass(1, StarPassInfo{.level = 6});
    Play();
    for (const auto& [id, product] : CReferenceManager::Instance().GetRefShopProduct()) {
        if (product.Item1Type == int(Define::eShopItemType::STARPASS_PREMIUM))
            m_services.store->Remember(product.MarketID);
    }
    // Claims in a fresh run, so the result rests on what was saved and not on what the previous
    // run held in memory. Only the difference is returned, which keeps diamonds already held at
    // the start out of it.
    const auto claimAfterRestart = [this] {
        Restart();
        Play();
        const int before = GameManager::Instance().Diamond();
        StarPassManager::Instance().ClaimUnclaimedRewards(1, eStarPassType::PREMIUM);
        return GameManager::Instance().Diamond() - before;
    };
    EXPECT_GT(claimAfterRestart(), 0);
    StarPassManager::Instance().ResetFreeReward(1);
    EXPECT_EQ(claimAfterRestart(), 0);
    // Read after the restart inside the second claim, so the level of 0 must have come from
    // storage.
    EXPECT_EQ(StarPassManager::Instance().StarPassLevel(), 0);
}

TEST_F(Economy, OnlyALongAbsenceFromAReadableLeaveTimeIsRewarded) {
    const struct {
        double secondsAway;
        bool isGarbled, isRewarded;
    } cases[] = {{30, false, false}, {-5000, false, false}, {5000, true, false}, {5000, false, true}};
    Play();
    for (const auto& [secondsAway, isGarbled, isRewarded] : cases) {
        GetRuntime().SetPaused(true);
        Crash();
        // Written after the pause and the crash, so that a leave time saved by them cannot replace
        // it, and before Play, which has to cope with it.
        if (isGarbled) Preferences::SetString("OFFLINE", "yesterday");
        GetRuntime().SkipWallClock(secondsAway);
        Play();
        EXPECT_EQ(IsOpen("Canvas_OfflinePopup"), isRewarded) << secondsAway;
    }
}

}  // namespace
