/*
 * Checks that payouts too large for 32 bits arrive whole, and that a star pass claim pays once and
 * flies to its counter. The fixture launches the game and then swaps the star pass tables for a
 * single row, whose income feeds both the offline reward and the rest gift. The panels are
 * assembled in code, with BuildRow and BuildCell supplying the rows of the star pass list.
 */
#include "engine/input/Screen.h"
#include "shell/BareShellTest.h"
#include "shell/ui/PanelPopupManager.h"
#include "shell/ui/UIOffline.h"
#include "shell/ui/UIRest.h"
#include "shell/ui/UIRewardAnimationManager.h"
#include "shell/ui/UIStarPass.h"
#include "shell/ui/UIStarPassSlot.h"

using namespace Engine;
using namespace Game;
using namespace Testing;
using Define::eStarPassType;

namespace {

/// The first stage has one level, with only a free reward, and an income near the largest int.
class RewardTest : public BareShellTest {
protected:
    // As 1,073,741,824 it still fits an int, but doubling it already passes the largest one,
    // 2,147,483,647.
    static constexpr std::int64_t kIncome = 1 << 30;

    RewardTest() {
        Launch();
        StarPassManager& pass = StarPassManager::Instance();
        // The table points at a member of this fixture, so it holds good only while the fixture
        // lives.
        const_cast<StarPassManager::Rows&>(pass.ListStarPassFree()) = {&m_level};
        const_cast<StarPassManager::Rows&>(pass.ListStarPassPremium()).clear();
    }

    static std::int64_t Config(std::string_view key) { return CReferenceManager::StaticGetCommonConfig<int>(key); }

    const RefStarPass m_level{.Level = 1, .NeedPoint = 1000, .RewardType = 2, .Amount = 50, .EarnGoldPerSec = kIncome};
};

TEST_F(RewardTest, TheOfflineRewardAndTheRestGiftGoBeyond32Bits) {
    auto& offline = AddPanel<UIOffline>("Canvas_OfflinePopup");
    offline.CalculateOfflineReward(128);
    offline.OnAdCompleted();
    offline.OnClickClose();
    // The ad doubles 128 seconds of income to 2^38, whose low 32 bits are all zero, and closing
    // afterwards must not pay a third share.
    EXPECT_EQ(GameManager::Instance().Money(), kIncome * 128 * 2);

    GameManager::Instance().UseMoney(GameManager::Instance().Money());
    auto& rest = AddPanel<UIRest>("Canvas_Rest");
    rest.SetData();
    rest.OnClickRest();
    // The purse was emptied first, so dividing by the income leaves the rate of the gift alone.
    EXPECT_NEAR(double(GameManager::Instance().Money()) / kIncome, double(Config("RestTimeGoldRate")), 0.001);
}

UIStarPassItem& BuildCell(Object& row, eStarPassType track) {
    auto& cell = Ui::Element::Create(row, "Cell").GetObject().AddComponent<UIStarPassItem>();
    cell.starPassType = track;
    cell.btnConfirm = Ui::Element::Create(cell.GetObject(), "Claim").GetObject().AddComponent<Ui::Button>();
    cell.imgIcon = Ui::Element::Create(cell.GetObject(), "Icon").GetObject().AddComponent<Ui::Image>();
    return cell;
}

void BuildRow(Object& row) {
    auto& slot = Ui::Element::Of(row).GetObject().AddComponent<UIStarPassSlot>();
    slot.freeItem = BuildCell(row, eStarPassType::FREE);
    slot.premiumItem = BuildCell(row, eStarPassType::PREMIUM);
    slot.vipItem = BuildCell(row, eStarPassType::VIP);
}

TEST_F(RewardTest, AShortTrackLeavesItsCellEmptyAndAClaimFliesToTheCounter) {
    auto& panel = AddPanel<UIStarPass>("Canvas_StarPass");
    Object& root = Ui::Element::Of(panel.GetObject()).Stretch().GetObject();
    Object& list = Ui::Element::Create(root, "List").GetObject();
    list.AddComponent<Ui::ScrollView>();
    panel.longScrollView = list.AddComponent<LongScrollView>();
    panel.slotTemplateRT = {"Row", BuildRow};
    // Anchored in the corner at 100 by 40, it has its centre 50 by 20 inside, which is where the
    // icon must arrive.
    panel.m_rectDiamond = Ui::Element::Create(root, "Diamonds").Place(Ui::Anchor::kTopRight, {}, {100, 40});
    UIRewardAnimationManager& flights = UIRewardAnimationManager::Instance();
    flights.m_rectDiamond = {"Flying", [](Object& icon) { Ui::Element::Of(icon); }};
    std::vector<Vec3> arrivals;
    // The icon is looked up at the moment of arrival, since it is gone by the end of the test.
    flights.OnDiamondReward.Add(&m_owner, [&] { arrivals.push_back(root.FindChild("Flying")->Position()); });

    StarPassManager::Instance().SetStarPassLevel(1);
    PanelPopupManager::Instance().OpenPanel("Canvas_StarPass");
    Step();
    const UIStarPassSlot& row = *root.GetComponentInChildren<UIStarPassSlot>();
    EXPECT_FALSE(row.premiumItem->btnConfirm->IsLive());
    EXPECT_FALSE(row.premiumItem->imgIcon->IsLive());

    // Neither this click nor the second one on the free cell may add to the 50 diamonds.
    row.vipItem->btnConfirm->Click();
    row.freeItem->btnConfirm->Click();
    row.freeItem->btnConfirm->Click();
    EXPECT_EQ(GameManager::Instance().Diamond(), m_level.Amount);
    RunFor(1.1f);
    EXPECT_THAT(arrivals, testing::ElementsAre(Near(Vec3(Screen::Size() - Vec2(50, 20), 0), 0.1f)));
    EXPECT_EQ(root.FindChild("Flying"), nullptr);
}

}  // namespace
