/*
 * Opens the panels of a running park, taps their buttons and checks what happens to the wallet,
 * the save and the panels themselves. ParkPanels prepares a park with the offices standing, and
 * Open() and TapOn() wait out the pop-in so that a tap is accepted. The paid upgrades share one
 * pair of tests: a Sale names an opener, the opener returns an Offer with its buttons and a count
 * of what is owned, and Paying tries each way to pay. Further tests cover the shop, the star pass,
 * an event and the way to other stages.
 */
#include <set>

#include "engine/storage/Preferences.h"
#include "foundation/data/CReferenceManager.h"
#include "park/economy/StarPassManager.h"
#include "shell/services/ShopManager.h"
#include "shell/ui/PanelPopupManager.h"
#include "shell/ui/UIBoost.h"
#include "shell/ui/UICageUpgrade.h"
#include "shell/ui/UIEvent.h"
#include "shell/ui/UIIngame.h"
#include "shell/ui/UILevelUp.h"
#include "shell/ui/UIMarketing.h"
#include "shell/ui/UIMarketingSlot.h"
#include "shell/ui/UIPlayerLevelUp.h"
#include "shell/ui/UIShop.h"
#include "shell/ui/UIStageClear.h"
#include "shell/ui/UIStarPass.h"
#include "shell/ui/UIStarPassSlot.h"
#include "shell/ui/UIWorker.h"
#include "shell/ui/UIWorkerSlot.h"
#include "shell/ui/UIZooKeeper.h"
#include "support/FailingDisk.h"
#include "support/ParkTest.h"
#include "visitors/events/EventManager.h"
#include "visitors/events/GuideManager.h"
#include "visitors/staff/WorkerManager.h"

using namespace Engine;
using namespace Game;
using namespace Testing;

namespace {

constexpr int kZonesBought = 22;    ///< the three offices stand, and the first pen is large
constexpr float kPopInTime = 0.4f;  ///< seconds

template <class T>
T& Panel(std::string_view name) {
    return *Ref(PanelTemplateManager::Instance().GetPopup<T>(name));
}

template <class T>
T& Open(std::string_view name) {
    PanelPopupManager::Instance().OpenPopup(name);
    // Steps the runtime itself, because this is a free function and cannot call the fixture's
    // RunFor(). Without the wait, a tap would come before the panel takes any.
    for (float time = 0; time < kPopInTime; time += Runtime::kHeadlessStep) Runtime::Current().Step();
    return Panel<T>(name);
}

template <class Cell>
Cell& CellOf(const UIListPanel& panel, int row) {
    // A list with cells of another type makes the cast throw, so a wrong pairing of panel and cell
    // fails at once.
    return dynamic_cast<Cell&>(*Ref(panel.myScroller->CellAt(row)));
}

void SetWallet(std::int64_t gold, int diamonds) {
    GameManager& game = GameManager::Instance();
    // The wallet is emptied by spending all of it and then filled, so the amounts are exact
    // whatever was there before.
    game.UseMoney(game.Money());
    game.AddMoney(gold);
    game.UseDiamond(game.Diamond());
    game.AddDiamond(diamonds);
}

std::pair<std::int64_t, int> Wallet() {
    return {GameManager::Instance().Money(), GameManager::Instance().Diamond()};
}

class ParkPanels : public ParkTest {
protected:
    ParkPanels() {
        // Both records have to be written before Resume() starts the park that loads them.
        SaveZonesBought(kZonesBought);
        SaveManager::Instance().SaveStarPass(1, StarPassInfo{.level = 3});
        Resume();
    }

    void Resume() {
        Play();
        GuideManager::Instance().SetEnabled(false);  // its pop-ups would cover the panels
        Settle();
    }

    /// Scrolls to it if need be. False when the tap would not reach it.
    bool TapOn(const Ui::Button* button) {
        // A missing button counts as one that cannot be tapped, so tests can expect false for it.
        if (!button) return false;
        std::ignore = ScrollTo(button->GetObject());
        // The answer is taken before time runs on, since the tap may close the panel or remove the
        // button.
        const bool wasHit = Tap(button->GetObject());
        RunFor(kPopInTime);
        return wasHit;
    }
};

TEST_F(ParkPanels, EachCoversTheDisplayUntilItIsClosed) {
    const auto& display = Panel<UIIngame>("Canvas_Ingame");
    const auto tap = [this](ButtonRef button) { return [=, this] { EXPECT_TRUE(TapOn(button)); }; };
    const auto show = [](const char* name) { return [=] { PanelPopupManager::Instance().OpenPopup(name); }; };
    const std::pair<const char*, std::function<void()>> panels[] = {
        {"Canvas_PlayerLevelUp", tap(display.btnPlayer)},
        {"Canvas_Worker", tap(display.btnWorker)},
        {"Canvas_MKT", tap(display.btnMarketing)},
        {"Canvas_StarPass", tap(display.btnStarPass)},
        {"Canvas_Shop", tap(display.btnShop)},
        {"Canvas_Promotion", tap(display.btnPromotion)},
        {"Canvas_CageUpgrade", [] { PenOn(1)->OpenUpgradePopup(); }},
        {"Canvas_ZooKeeper", [] { PenOn(1)->OpenZooKeeperUpgradePopup(); }},
        {"Canvas_Event", show("Canvas_Event")},
        {"Canvas_BustPopup", show("Canvas_BustPopup")},
        {"Canvas_StageClear", show("Canvas_StageClear")},
        {"Canvas_AllStageClear", show("Canvas_AllStageClear")}};
    for (const auto& [name, open] : panels) {
        SCOPED_TRACE(name);
        // The second visit shows that closing left the panel and the display in a state from which
        // it opens again.
        for (int visit = 0; visit < 2; ++visit) {
            open();
            RunFor(kPopInTime);
            ASSERT_TRUE(IsOpen(name));
            // The shop button belongs to the display beneath, so a tap on it must be caught by the
            // open panel.
            EXPECT_FALSE(TapOn(display.btnShop));
            const Object& frame = *Panel<UIPanel>(name).GetObject().FindChild("frame");
            ASSERT_TRUE(TapOn(frame.FindChild("Close")->GetComponent<Ui::Button>()));
            EXPECT_FALSE(IsOpen(name));
        }
    }
}

/// A display button laid under a screen position, which counts the taps that reach it.
class Beneath {
public:
    explicit Beneath(Vec2 position) {
        // The probe is a child of the display and not of the panel on top, so it is hit only by a
        // tap that passes through that panel.
        Object& display = *Ref(PanelTemplateManager::Instance().GetPopup("Canvas_Ingame"));
        Object& probe = display.AddChild("Beneath");
        Ui::Element::Of(probe).SetSize({120, 120});
        probe.SetPosition({position, 0});
        m_button = probe.AddComponent<Ui::Button>();
        m_button->onClick.Add(&m_owner, [this] { ++m_taps; });
    }
    ~Beneath() { m_button->GetObject().Destroy(); }

    int Taps() const { return m_taps; }

private:
    // Owns the listener, whose lambda counts in this object and must not be called after it is
    // gone.
    Tracked m_owner;
    ButtonRef m_button;
    int m_taps = 0;
};

/// Every button of every panel, and the panel's name.
std::vector<std::pair<std::string, ButtonRef>> EveryPanelsButtons() {
    std::vector<std::pair<std::string, ButtonRef>> buttons;
    for (const char* name :
         {"Canvas_PlayerLevelUp", "Canvas_Worker",      "Canvas_SettingPopup",  "Canvas_MKT",
          "Canvas_StarPass",      "Canvas_Shop",        "Canvas_Level_Up",      "Canvas_Event",
          "Canvas_GuidePopup",    "Canvas_StageClear",  "Canvas_AllStageClear", "Canvas_Rest",
          "Canvas_Promotion",     "Canvas_Review",      "Canvas_Language",      "Canvas_massage",
          "Canvas_BustPopup",     "Canvas_CageUpgrade", "Canvas_ZooKeeper",     "Canvas_OfflinePopup"}) {
        // The names are listed by hand, so a new panel is covered only once it is added here. Its
        // hidden buttons are collected as well, and the test decides which of them can be tapped.
        Object& panel = *Ref(PanelTemplateManager::Instance().GetPopup(name));
        for (Ui::Button* button : panel.GetComponentsInChildren<Ui::Button>(Search::IncludeInactive)) {
            buttons.emplace_back(name, button);
        }
    }
    return buttons;
}

TEST_F(ParkPanels, ATapPressesOneButtonAndNothingBeneathIt) {
    // Each of these takes the keeper to another park.
    const std::set<const Ui::Button*> leaves{Panel<UIStageClear>("Canvas_StageClear").m_btnNext,
                                             Panel<UIAllStageClear>("Canvas_AllStageClear").m_btnNext};
    int closers = 0;
    for (const auto& [name, button] : EveryPanelsButtons()) {
        if (leaves.contains(button)) continue;
        // A press and a release in frames of their own, a mouse's click within one frame, and a finger's tap.
        for (const int hand : {0, 1, 2}) {
            // The panel is opened afresh for each kind of tap, as the one before may have closed
            // it or changed what it shows.
            Settle();
            PanelPopupManager::Instance().OpenPopup(name);
            RunFor(kPopInTime);
            // Gives up on the button for the remaining kinds of tap too, since a disabled or
            // removed one will not answer them either.
            if (!button->IsLive() || !button->m_interactable) break;
            std::ignore = ScrollTo(button->GetObject());
            const Vec2 center = ScreenCenter(button->GetObject());
            if (Ui::TapTarget(center) != &button->GetObject()) break;  // out of sight, or under another part

            SCOPED_TRACE(name + (" " + button->GetObject().Path()));
            int taps = 0;
            // Added beside the button's own listeners, so the real action runs as well and may
            // close the panel.
            button->onClick.Add(&m_owner, [&] { ++taps; });
            const Beneath beneath(center);
            using enum InputEvent::Kind;
            if (hand == 0) {
                Tap(center);
            } else {
                Input::Inject({hand == 1 ? PointerDown : TouchDown, center, 1});
                // Press and release are both queued before the one step, so they arrive in the
                // same frame. That is the case in which a second button could see the release.
                Input::Inject({hand == 1 ? PointerUp : TouchUp, center, 1});
                Step();
            }
            RunFor(kPopInTime);
            EXPECT_EQ(taps, 1);
            EXPECT_EQ(beneath.Taps(), 0);
            // The listener refers to a local count that ends with this round.
            button->onClick.RemoveAll(&m_owner);
            closers += !IsOpen(name);
        }
    }
    // Buttons out of reach are skipped silently, so this makes sure that enough taps were made and
    // did their work. One button can count up to three times, once for each kind of tap.
    EXPECT_GT(closers, 60);
}

TEST_F(ParkPanels, APopUpThatOpensUnderATapTakesItOnlyOnceItHasPoppedIn) {
    // The level-up comes due while the player is closing a guide card whose button lies where its own does.
    const ButtonRef seeRewards = Panel<UILevelUp>("Canvas_Level_Up").BtnDia;
    PanelPopupManager::Instance().OpenPopup("Canvas_GuidePopup");
    RunFor(kPopInTime);
    PanelPopupManager::Instance().OpenPopup("Canvas_Level_Up");
    // No frame has run since the level-up opened, so it has not popped in yet. The tap must not
    // press its button, or the star pass would open.
    Tap(ScreenCenter(seeRewards->GetObject()));
    RunFor(kPopInTime);
    EXPECT_TRUE(IsOpen("Canvas_Level_Up"));
    EXPECT_FALSE(IsOpen("Canvas_StarPass"));

    ASSERT_TRUE(TapOn(seeRewards));
    EXPECT_TRUE(IsOpen("Canvas_StarPass"));
}

// Paying

enum class Pay { Gold, Diamonds, Ad };

/// What an open panel offers.
struct Offer {
    ButtonRef gold, diamonds, ad;
    // Kept as a function because it is called again after the purchase, and after a restart, to be
    // compared with the first count.
    std::function<int()> owned;  ///< grows by one with each grant
};

const RefWorker& FirstWorker() {
    return *CReferenceManager::Instance().FindRefWorker(1);
}

Pen& FirstPen() {
    return *Ref(PenManager::Instance().pens.front()->CurrentPen());
}

// The way to pay is not needed here, but all openers share one signature so that a Sale can point
// to any of them.
Offer KeeperLevel(Pay) {
    const auto& row = *Open<UIPlayerLevelUp>("Canvas_PlayerLevelUp").m_pickupLevelSlot;
    return {row.btnCurrency, row.btnDia, row.btnAd, [] { return GameManager::Instance().PlayerInfo().capacityLevel; }};
}

int LevelOfFirstWorker() {
    const WorkerInfo* info = WorkerManager::Instance().GetWorkerInfo(FirstWorker().ID);
    // Not hired counts as 0, so hiring is a step from 0 to 1 and the first training one from 1 to
    // 2.
    return info ? info->Level : 0;
}

Offer Hire(Pay) {
    const auto& cell = CellOf<UIWorkerSlot>(Open<UIWorker>("Canvas_Worker"), 0);
    return {cell.btnUnlockGold, cell.btnUnlockDia, cell.btnUnlcokAD, LevelOfFirstWorker};
}

Offer Training(Pay) {
    // Hired without paying, so that the cell offers training. The opener runs several times in a
    // test, so hiring him again must not set back a level he has gained.
    WorkerManager::Instance().UnlockWorker(&FirstWorker());
    const auto& cell = CellOf<UIWorkerSlot>(Open<UIWorker>("Canvas_Worker"), 0);
    return {cell.btnUpgradeGold, cell.btnUpgradeDia, cell.btnUpgradeAD, LevelOfFirstWorker};
}

Offer Marketing(Pay) {
    const auto& cell = CellOf<UIMarketingSlot>(Open<UIMarketing>("Canvas_MKT"), 0);
    return {cell.btnGold, cell.btnDia, cell.btnAD,
            [] { return UIMarketingSlot::SavedLevel(*CReferenceManager::Instance().FindRefMarketingList(1)); }};
}

Offer Zookeeper(Pay) {
    // The pen opens the popup first, which ties it to this pen. Open() then waits until it can be
    // tapped.
    FirstPen().OpenZooKeeperUpgradePopup();
    const auto& popup = Open<UIZooKeeper>("Canvas_ZooKeeper");
    return {popup.btnUpgradeGold, popup.btnUpgradeDia, popup.btnUpgradeAD,
            [] { return PenManager::Instance().GetPenInfo(1)->ZooKeeperLevel; }};
}

Offer PremiumPen(Pay) {
    FirstPen().OpenUpgradePopup();
    const auto& popup = Open<UICageUpgrade>("Canvas_CageUpgrade");
    // There is no way to pay with gold, so that button stays empty, and AllSales() leaves the pair
    // out.
    return {{}, popup.btnDiamond, popup.btnAD, [] { return int(PenManager::Instance().GetPenInfo(1)->LargPremium); }};
}

Offer SpeedBoost(Pay pay) {
    // One boost at three kinds of cost. The rows stand in the order of Pay, whose value picks one:
    // Diamonds is 1 and gives the second row.
    static const RefTriggerBuffList kRows[] = {
        {.ID = 3, .TriggerBuffType = 3, .BuffValue = 15000, .BuffRemainTime = 90, .CostType = 1, .Cost = 60},
        {.ID = 3, .TriggerBuffType = 3, .BuffValue = 15000, .BuffRemainTime = 90, .CostType = 2, .Cost = 3},
        {.ID = 3, .TriggerBuffType = 3, .BuffValue = 15000, .BuffRemainTime = 90, .CostType = 3}};
    auto& popup = Open<UIBoost>("Canvas_BustPopup");
    popup.SetBoostType(kRows[int(pay)]);
    const auto boostsRunning = [] {
        const auto saved = SaveManager::Instance().LoadBoost(1);
        // One purchase adds 90 seconds, some of which have already run off. With 87 left, 87 / 90
        // rounds to 1, and with 176 left to 2. No record or an empty one counts as 0.
        return saved && !saved->empty() ? int(std::lround(saved->front().remainTime / 90)) : 0;
    };
    return {popup.m_buttonGold, popup.m_buttonDia, popup.m_buttonAd, boostsRunning};
}

struct Sale {
    const char* name;
    // A plain function pointer, because the list of sales is made before any park runs. The opener
    // is called only inside a test.
    Offer (*open)(Pay);
    Pay pay;
};

std::vector<Sale> AllSales() {
    std::vector<Sale> sales;
    for (Pay pay : {Pay::Gold, Pay::Diamonds, Pay::Ad}) {
        sales.insert(sales.end(), {{"KeeperLevel", KeeperLevel, pay},
                                   {"Hire", Hire, pay},
                                   {"Training", Training, pay},
                                   {"Marketing", Marketing, pay},
                                   {"Zookeeper", Zookeeper, pay},
                                   {"Boost", SpeedBoost, pay}});
        if (pay != Pay::Gold) sales.push_back({"PremiumPen", PremiumPen, pay});
    }
    return sales;
}

class Paying : public ParkPanels, public testing::WithParamInterface<Sale> {
protected:
    /// Opens the panel afresh with this wallet, and gives the button of the way to pay.
    ButtonRef Visit(std::int64_t gold, int diamonds) {
        Settle();
        // The wallet is set before the panel opens, so the offer is drawn for these amounts from
        // the start.
        SetWallet(gold, diamonds);
        m_offer = GetParam().open(GetParam().pay);
        // The array must keep the order of Pay, whose value is the index.
        return std::array{m_offer.gold, m_offer.diamonds, m_offer.ad}[int(GetParam().pay)];
    }

    Offer m_offer;
};

TEST_P(Paying, TakesTheShownPriceOnceAndGrantsOnceOrChangesNothing) {
    constexpr int kPlenty = 900;  ///< and still shown in full
    const Pay pay = GetParam().pay;
    // The price is read from the button itself, so what is charged is compared with what the
    // player was shown. It has to be plain digits for the conversion to work.
    const std::string shown = Visit(kPlenty, kPlenty)->GetObject().GetComponentInChildren<Ui::Label>()->Text();
    const int gold = pay == Pay::Gold ? std::stoi(shown) : 0;
    const int diamonds = pay == Pay::Diamonds ? std::stoi(shown) : 0;
    const int owned = m_offer.owned();

    m_services.ads->m_ending = ScriptedAdvertisements::Ending::ClosedEarly;
    // One short of the price: for a boost at 60 gold the wallet holds 59 and no diamonds. For an
    // advertisement both are 0, and closing it early takes the place of too little money.
    const ButtonRef unaffordable = Visit(std::max(gold - 1, 0), std::max(diamonds - 1, 0));
    const auto tooLittle = Wallet();
    // The result is ignored, as the button may be disabled or may answer with a refusal. Only the
    // wallet and the count matter.
    TapOn(unaffordable);
    RunFor(2);
    EXPECT_EQ(Wallet(), tooLittle);
    EXPECT_EQ(m_offer.owned(), owned);

    m_services.ads->m_ending = ScriptedAdvertisements::Ending::Watched;
    const std::pair<std::int64_t, int> change{7, 1};
    // With a price of 60 gold the wallet holds 67 and 1 diamond, and exactly 7 and 1 must be left.
    // A second charge, or one in the wrong currency, would show.
    ASSERT_TRUE(TapOn(Visit(gold + change.first, diamonds + change.second)));
    RunFor(2);
    EXPECT_EQ(Wallet(), change);
    EXPECT_EQ(m_offer.owned(), owned + 1);
}

TEST_P(Paying, KilledAtAnyWriteIsKeptOrRefundedWhole) {
    constexpr int kPlenty = 900;
    const int diamonds = GetParam().pay == Pay::Ad ? 0 : kPlenty;  // the advertisement stands in for them
    m_services.ads->m_ending = ScriptedAdvertisements::Ending::Watched;
    const auto now = [this] {
        const StarPassInfo pass = SaveManager::Instance().LoadStarPass(1).value_or(StarPassInfo());
        // The stars are part of the state because a purchase may give some. A grant that is kept
        // without its stars would count as a third state and fail.
        return std::tuple(Wallet(), m_offer.owned(), pass.level, pass.starPoint);
    };
    const ButtonRef first = Visit(kPlenty, diamonds);
    const TempFolder saved;
    // Copied with the panel open and nothing bought yet, so it already holds the wallet and
    // whatever the opener had to prepare, such as a hired worker.
    std::filesystem::copy(SaveDir(), saved.Path());
    const auto before = now();
    ASSERT_TRUE(TapOn(first));
    RunFor(2);
    const auto after = now();
    ASSERT_NE(after, before);

    int kills = 0;
    for (bool cutOff = true; cutOff; ++kills) {
        SCOPED_TRACE(fmt::format("killed at step {}", kills));
        std::filesystem::remove_all(SaveDir());
        std::filesystem::copy(saved.Path(), SaveDir());
        Crash();
        Resume();
        const ButtonRef button = Visit(kPlenty, diamonds);
        // Makes sure that the restored folder really leads back to the starting point. Otherwise a
        // later match with one of the two states would mean nothing.
        ASSERT_EQ(now(), before);
        // Installed only after the visit, so the steps counted are those from the tap on and not
        // those of filling the wallet.
        const FailingDisk& disk = FailingDisk::Install(kills, true);
        TapOn(button);
        RunFor(2);
        // False once the purchase has finished before the step at which the disk would fail, which
        // ends the loop after this round.
        cutOff = disk.IsCutOff();
        Crash();
        Resume();
        m_offer = GetParam().open(GetParam().pay);
        EXPECT_THAT(now(), testing::AnyOf(before, after));
    }
    // The last round was not cut off, so this asks for at least three kills within a purchase.
    EXPECT_GT(kills, 3);
}

std::string NameOf(const testing::TestParamInfo<Sale>& sale) {
    // GoogleTest wants unique names of letters, digits and underscores. A boost paid for with an
    // advertisement becomes BoostForAnAd.
    return std::string(sale.param.name) + std::array{"ForGold", "ForDiamonds", "ForAnAd"}[int(sale.param.pay)];
}

INSTANTIATE_TEST_SUITE_P(Panels, Paying, testing::ValuesIn(AllSales()), NameOf);

TEST_F(ParkPanels, EveryCellOfAListFollowsTheWallet) {
    SetWallet(900, 90);
    // The cells are held by reference while the wallet changes, so they have to follow it without
    // being opened again.
    const auto& worker = CellOf<UIWorkerSlot>(Open<UIWorker>("Canvas_Worker"), 1);
    const auto& skill = CellOf<UIMarketingSlot>(Open<UIMarketing>("Canvas_MKT"), 1);
    const auto offered = [&] {
        // All five are true with a full wallet and false with an empty one. The last is negated
        // because the advertisement takes the place of the diamond button once there are no
        // diamonds.
        return std::array{worker.btnUnlockGold->m_interactable, worker.btnUnlockDia->m_interactable,
                          skill.btnGold->m_interactable, skill.btnDia->IsLive(), !skill.btnAD->IsLive()};
    };
    EXPECT_THAT(offered(), testing::Each(true));
    SetWallet(0, 0);
    EXPECT_THAT(offered(), testing::Each(false));
}

// The shop and the star pass

const UIStarPassSlot& Rung(const UIStarPass& pass, int level) {
    // Levels count from 1, so level 2 is the slot at index 1. The slots must be in the order of
    // their levels.
    return *pass.longScrollView->Content().GetObject().GetComponentsInChildren<UIStarPassSlot>().at(level - 1);
}

TEST_F(ParkPanels, WhatWasBoughtOnceIsStillOwnedAfterARestart) {
    SetWallet(0, 0);
    const auto& shop = Open<UIShop>("Canvas_Shop");
    const UIShopCurrency& pack = *shop.m_diamondSlots.back();
    ASSERT_TRUE(TapOn(pack.btnBuy));
    EXPECT_EQ(std::to_string(Wallet().second), pack.txtQuantity->Text());
    // After the second package the first can no longer be tapped, even without opening the shop
    // anew.
    ASSERT_TRUE(TapOn(shop.m_packageCards.ad2->btnBuy));
    EXPECT_FALSE(TapOn(shop.m_packageCards.ad1->btnBuy));
    ASSERT_TRUE(TapOn(Open<UIStarPass>("Canvas_StarPass").btnBuyVip));
    const int diamonds = Wallet().second;
    // More than the pack alone, so the other purchases have added diamonds, and the restart has to
    // keep those too.
    EXPECT_GT(diamonds, pack.ShopProduct()->Item1Amount);

    Restart();
    Resume();
    EXPECT_EQ(Wallet().second, diamonds);
    EXPECT_TRUE(ShopManager::Instance().IsRemoveAd());
    EXPECT_FALSE(m_services.ads->m_isBannerShown);
    const auto cards = Open<UIShop>("Canvas_Shop").GetObject().GetComponentsInChildren<UIShopPackage>();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->MarketID(), "premium_pass");
    EXPECT_FALSE(Open<UIStarPass>("Canvas_StarPass").btnBuyVip->IsLive());
}

TEST_F(ParkPanels, TheShopStopsOfferingWhatWasBoughtElsewhere) {
    const auto& shop = Open<UIShop>("Canvas_Shop");
    // The shop has been opened once before anything is bought elsewhere, so the later visit shows
    // whether it brings its cards up to date.
    ASSERT_TRUE(TapOn(shop.btnClose));
    ASSERT_TRUE(TapOn(Open<UIStarPass>("Canvas_StarPass").btnBuyPremium));
    // Delivers the product without a tap in the shop.
    ShopManager::Instance().GetItem("no_ads");

    const auto cards = Open<UIShop>("Canvas_Shop").GetObject().GetComponentsInChildren<UIShopPackage>();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->MarketID(), "vip_pass");
    EXPECT_TRUE(TapOn(cards[0]->btnBuy));
}

TEST_F(ParkPanels, ARewardIsClaimedOnceAndOnlyWithItsLevelAndItsPass) {
    constexpr int kLevel = 2;
    const RefStarPass& free = *StarPassManager::Instance().ListStarPassFree()[kLevel - 1];
    const RefStarPass& premium = *StarPassManager::Instance().ListStarPassPremium()[kLevel - 1];
    const std::pair<std::int64_t, int> both{free.Amount, premium.Amount};
    const auto tapEveryCell = [this](int level) {
        const UIStarPassSlot& rung = Rung(Open<UIStarPass>("Canvas_StarPass"), level);
        for (const UIStarPassItem* cell : {rung.freeItem, rung.premiumItem, rung.vipItem}) {
            ASSERT_TRUE(ScrollTo(cell->GetObject()));
            // Tapped twice in a row, so a reward that could be claimed again would be paid double.
            for (int tap = 0; tap < 2; ++tap) Tap(ScreenCenter(cell->GetObject()));
        }
    };
    SetWallet(0, 0);
    tapEveryCell(kLevel);
    // Level 15 lies above the saved level 3, so none of its cells may pay.
    tapEveryCell(15);
    // Only the free reward has come, as gold. The premium cell was tapped as well but pays nothing
    // without its pass.
    EXPECT_EQ(Wallet(), std::pair(both.first, 0));

    ASSERT_TRUE(TapOn(Panel<UIStarPass>("Canvas_StarPass").btnBuyPremium));
    tapEveryCell(kLevel);
    // The free cell is tapped again here, so the unchanged gold shows that its claim is
    // remembered.
    EXPECT_EQ(Wallet(), both);

    Restart();
    Resume();
    tapEveryCell(kLevel);
    EXPECT_EQ(Wallet(), both);
}

TEST_F(ParkPanels, AShortPremiumTrackEndsInEmptyCells) {
    // Cuts the premium track to one row before the panel builds its rungs, while the free track
    // keeps its length. From level 2 on a rung has no premium reward to show.
    const_cast<StarPassManager::Rows&>(StarPassManager::Instance().ListStarPassPremium()).resize(1);
    const auto& pass = Open<UIStarPass>("Canvas_StarPass");
    ASSERT_TRUE(TapOn(pass.btnBuyPremium));
    EXPECT_TRUE(TapOn(Rung(pass, 1).premiumItem->btnConfirm));
    const UIStarPassItem& empty = *Rung(pass, 2).premiumItem;
    EXPECT_FALSE(TapOn(empty.btnConfirm));
    EXPECT_FALSE(empty.imgIcon->IsLive() || empty.objLock->IsActive());
    EXPECT_EQ(empty.textQuantity->Text(), "");
    // The empty premium cell must not keep the free one on the same rung from being claimed.
    EXPECT_TRUE(TapOn(Rung(pass, 2).freeItem->btnConfirm));
}

// Events and stages

TEST_F(ParkPanels, AnEventIsAcceptedAndItsShownRewardIsDoubledOnce) {
    using Phase = EventManager::Phase;
    EventManager& events = EventManager::Instance();
    ASSERT_TRUE(RunUntil([&] { return events.CurrentPhase() == Phase::Offered; }, 600));
    ASSERT_TRUE(TapOn(Open<UIEvent>("Canvas_Event").btnAccept));
    ASSERT_EQ(events.CurrentPhase(), Phase::Accepted);

    constexpr int kPaysDiamonds = 102;
    Restart();
    // Written between the restart and Resume(), so the event manager finds an event whose goal is
    // already reached when it starts.
    Preferences::SetInt("Event_ID_1", 101);
    Preferences::SetInt("Event_ConditionID_1", kPaysDiamonds);
    Preferences::SetInt("Event_ClearCount_1", 99);
    Resume();
    SetWallet(0, 0);
    ASSERT_TRUE(TapOn(Panel<UIIngame>("Canvas_Ingame").m_btnEvent));
    const auto& panel = Panel<UIEvent>("Canvas_Event");
    ASSERT_TRUE(TapOn(panel.btnRewardAD));
    // Taking the doubled reward uses up the event, so the plain one cannot be claimed on top. If
    // the panel shows 5, the wallet must hold 10 and not 15.
    EXPECT_FALSE(TapOn(panel.btnRewardConfirm));
    EXPECT_EQ(Wallet().second, 2 * std::stoi(panel.txtDoneReward->Text()));
}

TEST_F(ParkPanels, TheNextParkAndAnIslandOfTheMapAreLoaded) {
    const auto arrivesAt = [this](const char* scene) {
        // The name alone is not enough, since the scene may still be loading. The second after it
        // lets the new park run before it is used.
        const bool hasArrived = RunUntil([=] { return Scenes::CurrentName() == scene && !Scenes::IsLoading(); }, 5);
        RunFor(1);
        return hasArrived;
    };
    ASSERT_TRUE(TapOn(Open<UIStageClear>("Canvas_StageClear").m_btnNext));
    ASSERT_TRUE(arrivesAt("Stage2"));

    const auto& map = Open<UIAllStageClear>("Canvas_AllStageClear");
    // Nothing is chosen on the map yet, so the button leads nowhere until an island has been
    // tapped.
    EXPECT_FALSE(TapOn(map.m_btnNext));
    ASSERT_TRUE(TapOn(map.m_btnStage4));
    ASSERT_TRUE(TapOn(map.m_btnNext));
    EXPECT_TRUE(arrivesAt("Stage4"));
}

}  // namespace
