/*
 * Kills a running park at chosen moments, or hands it damaged and lagging save records, and checks
 * what the next start makes of them. A test reaches a state by writing records through SaveManager
 * or by playing on, then calls Crash() and Play() and compares the outcome with what stood before.
 * Comparisons go through DescribePark() or through single values such as Due() and Price(), which
 * speak of stage 1. Records have to be on disk before Play(), which loads them. The Warnings sink
 * tells a repair from a silent start.
 */
#include <fmt/format.h>

#include "foundation/data/CReferenceManager.h"
#include "park/economy/StarPassManager.h"
#include "park/items/Feeder.h"
#include "park/items/MoneyInventory.h"
#include "park/items/Spawner.h"
#include "park/unlocks/UnlockMoney.h"
#include "park/world/OfficeTriggerArea.h"
#include "shell/ui/UITriggerGuideText.h"
#include "support/FailingDisk.h"
#include "support/ParkTest.h"
#include "visitors/guests/BalloonRide.h"
#include "visitors/guests/MarketingManager.h"
#include "visitors/guests/ShipManager.h"
#include "visitors/guests/VendingMachine.h"
#include "visitors/staff/WorkerManager.h"
#include "visitors/staff/ZooKeeper.h"

using namespace Engine;
using namespace Game;
using namespace Testing;
namespace fs = std::filesystem;

namespace {

/// The warnings logged while it lives.
struct Warnings {
    Warnings()
        : previous(Log::SetSink([this](Log::Level level, std::string_view line) {
              if (level == Log::Level::Warning) lines.emplace_back(line);
              // Lines of every level go on to the former sink, so whoever listened before misses
              // nothing. There may have been none, hence the test.
              if (previous) previous(level, line);
          })) {}
    // The installed sink points at this very object, and a copy would put the former sink back a
    // second time.
    Warnings(const Warnings&) = delete;
    ~Warnings() { Log::SetSink(previous); }

    // Must stay declared above the former sink: members are initialized in this order, and the new
    // sink, which appends here, is installed while the next member is being initialized.
    std::vector<std::string> lines;
    Log::Sink previous;
};

class Restore : public ParkTest {
protected:
    /// All that a player would miss.
    static std::string DescribePark() {
        const GameManager& game = GameManager::Instance();
        // The text is compared as a whole, so the order in which FindAll gives the objects counts
        // too. Objects are named by path because their addresses change with a restart. A kind of
        // object that is not listed here can vanish without failing a test.
        std::string text = fmt::format("money {} level {} extended {} ship {}\n", game.Money(),
                                       StarPassManager::Instance().StarPassLevel(), game.IsExtendedArea(),
                                       ShipManager::Instance().IsStartShip());
        const auto list = [&](const auto& things) {
            for (const Component* thing : things) text += thing->GetObject().Path() + '\n';
        };
        list(FindAll<Pen>());
        list(FindAll<Feeder>());
        list(FindAll<ZooKeeper>());
        list(FindAll<OfficeTriggerArea>());
        list(FindAll<VendingMachine>());
        list(FindAll<BalloonRide>());
        list(FindAll<UnlockMoney>());
        list(FindAll<DockStartMoneyInventory>());
        for (const Spawner* depot : FindAll<Spawner>()) text += fmt::format("depot level {}\n", depot->Level());
        return text;
    }

    // Zones count from 1 and the entries from 0, so zone 5 is entry 4. An unknown zone throws, and
    // the zone must carry an UnlockMoney.
    static std::int64_t Due(int zone) {
        return UnlockZoneManager::Instance()
            .unlockZoneEntries.at(zone - 1)
            .unlockZone->GetComponent<UnlockMoney>()
            ->AmountDue();
    }
    static int Price(int zone) { return CReferenceManager::Instance().GetRefTriggerGuide(1, zone)->Cost; }
};

TEST_F(Restore, ACrashAfterAnyZoneBringsBackTheSamePark) {
    Play();
    WalkTo(NextZone().Position());
    while (true) {
        // Describe, crash, load and compare come before the check for the end, so the park with
        // the last zone bought is compared as well. The first pass covers the park before any zone
        // is granted by the loop.
        RunFor(0.6f);
        const std::string park = DescribePark();
        Crash();
        Play();
        RunFor(0.2f);
        ASSERT_EQ(DescribePark(), park);
        if (UnlockZoneManager::Instance().IsUnlockComplete()) break;
        GrantNextZone();
    }
}

TEST_F(Restore, ACrashInMidPaymentLosesNothingAndThePadCanBeFinished) {
    constexpr int kZone = 8, kWallet = 5000;
    SaveZonesBought(kZone - 1);
    SaveManager::Instance().SaveMoney(1, kWallet);
    Play();
    Settle();
    WalkTo(NextZone().Position());
    // Stops with more than half the price paid, and the check of the due below makes sure that the
    // zone was not bought outright.
    ASSERT_TRUE(RunUntil([] { return Due(kZone) < Price(kZone) / 2; }));
    const std::int64_t due = Due(kZone);
    const Vec3 place = Keeper().Position();
    ASSERT_GT(due, 0);

    Crash();
    // Read from the disk before the next Play(), so it shows what the killed run had really saved.
    // With a price of 1000 and 400 still due, 600 was paid and 4400 must be left.
    EXPECT_EQ(SaveManager::Instance().LoadMoney(1), kWallet - (Price(kZone) - due));
    Play();
    EXPECT_THAT(Keeper().Position(), Near(place, 0.5f));
    // Ten whole instalments may leave a few coins for the next visit.
    WalkTo(place - kForward * 4.0f);
    // The keeper steps off the pad and back on, which begins a new visit for whatever the first
    // one leaves due.
    WalkTo(place);
    ASSERT_TRUE(RunUntil([] { return UnlockZoneManager::Instance().UnlockZoneId() == kZone; }));
    // Over both runs the wallet has lost the price exactly once, wherever the crash fell.
    EXPECT_EQ(GameManager::Instance().Money(), kWallet - Price(kZone));
}

TEST_F(Restore, AZoneKilledAtAnyWriteOfItsInstalmentsIsBoughtWholeOrStillDueInFull) {
    Play();
    // The first zone after the dock's that buys a pen and gives star points.
    int zone = 0;
    for (const UnlockZoneEntry& entry : UnlockZoneManager::Instance().unlockZoneEntries) {
        const auto targets = entry.unlockZone->listTargetToUnlock;
        // A target may be an empty reference, so it is tested before its component is asked for.
        const bool growsAPen = std::ranges::any_of(
            targets, [](const Ref<Object>& target) { return target && target->GetComponent<PenUnlock>(); });
        const RefTriggerGuide* row = CReferenceManager::Instance().GetRefTriggerGuide(1, entry.ID);
        if (entry.ID > 1 && growsAPen && row && row->StarPoint > 0) {
            zone = entry.ID;
            break;
        }
    }
    // Zone keeps its 0 when no entry fits, and the entry before it would then be looked up below.
    ASSERT_GT(zone, 0);
    // Each instalment leaves the wallet less what is still due as it was: no gold is lost or made.
    const auto describe = [zone] {
        int sizes = 0;
        for (const PenUnlock* lot : PenManager::Instance().pens) sizes += lot->CurrentPenSize();
        const auto pass = SaveManager::Instance().LoadStarPass(1).value_or(StarPassInfo());
        const bool bought = UnlockZoneManager::Instance().UnlockZoneId() == zone;
        // A bought zone counts as nothing due. With 100 in the wallet and 7 due the text begins
        // with 93; once the 7 are paid and the zone is bought, it is 93 less 0, the same. The
        // zone, the pen sizes and the stars then tell the two states apart. The star pass is read
        // from its saved record.
        return fmt::format("wallet less due {} zone {} pens {} stars {}/{}",
                           GameManager::Instance().Money() - (bought ? 0 : Due(zone)), bought, sizes, pass.level,
                           pass.starPoint);
    };
    const auto pay = [this, zone] {
        UnlockZoneManager::Instance()
            .unlockZoneEntries.at(zone - 1)
            .unlockZone->GetComponent<UnlockMoney>()
            ->CheckStart();
        RunFor(0.1f);  // one instalment at once, the next 0.08 s later
    };
    // The last instalment, and two of ten before the wallet runs dry.
    for (const auto& [wallet, due] : {std::pair<std::int64_t, std::int64_t>(100, 7), {4, 20}}) {
        const auto start = [&] {
            // The running park is killed before its folder is emptied, and the new records are
            // complete before Play() reads them.
            Crash();
            fs::remove_all(SaveDir());
            SaveZonesBought(zone - 1);
            SaveManager::Instance().SaveMoney(1, wallet);
            SaveManager::Instance().SaveTriggerSaveData(1, {{{zone, due}}});
            Crash();
            Play();
            Settle();
            return describe();
        };
        const std::string before = start();
        pay();
        const std::string after = describe();
        // The text alone may not show that gold was paid: 4 in the wallet and 20 due give -16, and
        // so do 0 and 16. This makes sure that an instalment was taken.
        ASSERT_LT(GameManager::Instance().Money(), wallet);

        int kill = 0;
        // Each round lets the disk fail one step later than the last. The loop ends with the first
        // round in which the payment finishes without reaching the failure, so no step in between
        // is left out.
        for (bool cutOff = true; cutOff; ++kill) {
            SCOPED_TRACE(fmt::format("{} due, killed at step {}", due, kill));
            ASSERT_EQ(start(), before);
            const FailingDisk& disk = FailingDisk::Install(kill, true);
            pay();
            // Asked before the crash, while the failing disk is still the one in use.
            cutOff = disk.IsCutOff();
            Crash();
            Play();
            // A mixture fails, such as gold gone with the due unchanged, or a zone bought without
            // its pen or its stars.
            EXPECT_THAT(describe(), testing::AnyOf(before, after));
        }
        // The last round ran uncut, so more than 10 rounds mean at least ten kills in the midst of
        // the payment. Fewer would mean that the writes were hardly tried.
        EXPECT_GT(kill, 10);
    }
}

// With zones 1 to 4 bought, zone 5 is the one offered. Its 7 stays 7, a -3 is raised to 0, and
// 1,000,000,000 is brought down to the price.
TEST_F(Restore, TheZoneOfferedKeepsItsRemainderWithinItsPriceAndTheOnesAfterItTheirFullPrice) {
    // Only the zone that is offered can have been paid into. A due of -1 stands for the zone's full price.
    for (const auto& [remaining, due] : {std::pair<std::int64_t, std::int64_t>(7, 7), {-3, 0}, {1'000'000'000, -1}}) {
        SCOPED_TRACE(remaining);
        Crash();
        fs::remove_all(SaveDir());
        SaveZonesBought(4);
        SaveManager::Instance().SaveTriggerSaveData(1, {{{5, remaining}}});
        Play();
        // A remainder of 0 or less does not buy the zone by being loaded.
        EXPECT_EQ(UnlockZoneManager::Instance().UnlockZoneId(), 4);
        EXPECT_EQ(Due(5), due < 0 ? Price(5) : due);
        EXPECT_EQ(Due(6), Price(6));
    }
}

TEST_F(Restore, PensCatchUpWithTheirZonesAndValuesOutOfRangeAreBroughtIn) {
    // Up to the last zone of the third pen, which the size that its record is brought to shows was bought: the other
    // pens have grown three times, but the fourth twice.
    SaveZonesBought(28);
    SaveManager& saves = SaveManager::Instance();
    // Pen 1 lags behind its zones, pens 2 and 4 have no record, pen 3 is far too large with a
    // keeper level below zero, and the record with ID 77 is one too many. The sizes expected below
    // come from the zones, so 1 and 99 both end as 3.
    saves.SavePen(1, {{.ID = 1, .Size = 1}, {.ID = 3, .Size = 99, .ZooKeeperLevel = -4}, {.ID = 77, .Size = 2}});
    saves.SavePlayerInfo(1, {-1, 400, 400});
    saves.SaveStarPass(1, StarPassInfo{.level = 900, .starPoint = -5});
    saves.SaveMoney(1, -50);
    Play();

    EXPECT_THAT((std::vector{PenOn(1)->GetRefCage()->CageSize, PenOn(2)->GetRefCage()->CageSize,
                             PenOn(3)->GetRefCage()->CageSize, PenOn(4)->GetRefCage()->CageSize}),
                testing::ElementsAre(3, 3, 3, 2));
    EXPECT_EQ(UnlockZoneManager::Instance().UnlockZoneId(), 28);
    EXPECT_EQ(GameManager::Instance().Money(), 0);
    // Levels of -1 and 400 must still lead to a speed with which the keeper can walk.
    EXPECT_GT(Keeper().MoveSpeed(), 0);
    // The highest level is the number of rows in the free track, so 900 comes down to that.
    EXPECT_EQ(StarPassManager::Instance().StarPassLevel(), std::ssize(StarPassManager::Instance().ListStarPassFree()));
}

TEST_F(Restore, AStarPassBehindItsZonesAndLevelsCatchesUpSoThatTheStageCanStillBeCleared) {
    // Every zone but the last, with the star pass of a keeper who had bought far fewer: each record sound alone.
    const int zones = int(CReferenceManager::Instance().FindRefTriggerGuide(1)->size());
    SaveZonesBought(zones - 1);
    SaveManager::Instance().SavePlayerInfo(1, {3, 3, 3});
    SaveManager::Instance().SaveStarPass(1, StarPassInfo{.level = 9, .starPoint = 49});
    Play();

    // What is left to buy: the last zone, and the keeper's levels with the stars that his panel gives for them.
    GrantNextZone();
    GameManager& game = GameManager::Instance();
    const int stars = CReferenceManager::StaticGetCommonConfig<int>("PlayerCompleteStar");
    // Begins at the 3 that was saved for all three levels. One round raises each of them once, so
    // it adds the stars of three purchases.
    for (int level = 3; level < Define::PlayerInfo::MAX_SKILL_LEVEL; ++level) {
        game.PlayerSpeedLevelUp(Define::eCurrencyType::AD);
        game.PlayerPickupLevelUp(Define::eCurrencyType::AD);
        game.PlayerRevenueLevelUp(Define::eCurrencyType::AD);
        StarPassManager::Instance().AddStarPoint(3 * stars, false);
    }
    EXPECT_TRUE(UnlockZoneManager::Instance().IsUnlockComplete());
    EXPECT_TRUE(StarPassManager::Instance().IsMaxLevel());
}

TEST_F(Restore, AZoneRecordLostOrBehindCatchesUpWithWhatTheOtherRecordsShowWasBought) {
    const auto zone = [](int id) -> const UnlockZone& {
        return *UnlockZoneManager::Instance().unlockZoneEntries.at(id - 1).unlockZone;
    };
    const auto growsAPen = [&](int id) {
        return std::ranges::any_of(zone(id).listTargetToUnlock, [](const Ref<Object>& target) {
            return target && target->GetComponent<PenUnlock>();
        });
    };
    // Gives the first zone that unlocks an office of this type, or 0 when there is none, which the
    // check on the zone number below turns into a failure. Inactive children are searched too, as
    // an office need not be switched on yet.
    const auto officeZone = [&](Define::eOfficeType type) {
        for (const UnlockZoneEntry& entry : UnlockZoneManager::Instance().unlockZoneEntries) {
            for (const Ref<Object>& target : entry.unlockZone->listTargetToUnlock) {
                const auto* office =
                    target ? target->GetComponentInChildren<OfficeTriggerArea>(Search::IncludeInactive) : nullptr;
                if (office && office->m_officeType == type) return entry.ID;
            }
        }
        return 0;
    };
    const auto guide = [] { return FindFirst<UITriggerGuideText>()->m_text->Term(); };
    const auto zoneId = [] { return UnlockZoneManager::Instance().UnlockZoneId(); };
    const auto tables = []() -> const CReferenceManager& { return CReferenceManager::Instance(); };
    Warnings warnings;
    // The zones and their targets belong to the loaded stage, so it has to run before the lambdas
    // can look at them.
    Play();
    int lastPen = 15;  ///< a zone of many that grows a pen, which shows that it was bought
    while (!growsAPen(lastPen)) ++lastPen;
    int paidInto = 5;  ///< a zone after one that grows no pen
    while (growsAPen(paidInto - 1)) ++paidInto;

    // With the star points that the panels give.
    const auto stars = [](const char* key) {
        StarPassManager::Instance().AddStarPoint(CReferenceManager::StaticGetCommonConfig<int>(key), false);
    };
    // Each a park grown up to a zone, and what came of that zone: for all but the first, no pen shows that it was
    // bought.
    using enum Define::eOfficeType;
    const struct {
        const char* what;
        int bought;
        std::function<void()> use;
    } parks[] = {
        {"a pen grown", lastPen, [] {}},
        {"a worker hired", officeZone(WORKER),
         [&] { WorkerManager::Instance().UnlockWorker(tables().FindRefWorker(1)); }},
        {"an advertisement watched toward a worker", officeZone(WORKER),
         [&] {
             // The row needs more than one advertisement, so that watching one leaves the worker
             // unhired and only the progress toward him is on record. The binding refers to the
             // table's own row, whose address is handed on.
             const auto& [id, row] = *std::ranges::find_if(
                 tables().GetRefWorker(), [](const auto& worker) { return worker.second.AdCostCnt > 1; });
             WorkerManager::Instance().AdCompleted(&row);
         }},
        {"a marketing skill", officeZone(MARKETING),
         [&] {
             MarketingManager::Instance().Upgrade(tables().GetRefMarketingList().begin()->first);
             stars("MarketingCompleteStar");
         }},
        {"a level of the keeper's", officeZone(PLAYER),
         [&] {
             GameManager::Instance().PlayerSpeedLevelUp(Define::eCurrencyType::AD);
             stars("PlayerCompleteStar");
         }},
        {"the next zone paid into", paidInto - 1,
         [&] { UnlockZoneManager::Instance().SaveTrigger(paidInto, Price(paidInto) - 1); }},
    };
    // The newest text goes into the record itself and the kept one into its .bak file, so falling
    // back on the older version cannot help either. The last column is what the warnings of that
    // load must say.
    const struct {
        const char* what;
        std::string newest, kept;
        const char* logged;
    } records[] = {
        {"lost, both versions damaged", "{\"ID\": ", "[", "cannot be read"},
        {"sound but behind", R"({"ID": 3})", R"({"ID": 2})", "catches up"},
        {"damaged, and the kept version behind", "{\"ID\": ", R"({"ID": 2})", "cannot be read"},
    };
    for (const auto& [what, bought, use] : parks) {
        SCOPED_TRACE(what);
        Crash();
        fs::remove_all(SaveDir());
        Play();
        ASSERT_GT(bought, 3);
        // A pen would give the zone away by itself, and the case would no longer test the record
        // it is named after.
        ASSERT_TRUE(std::string_view(what) == "a pen grown" || !growsAPen(bought));
        while (zoneId() < bought) {
            GrantNextZone();
            Step();
        }
        use();
        RunFor(0.6f);
        const std::string park = DescribePark(), nextGuide = guide();
        // If the guide still showed the text of the first zone, finding the same text after the
        // repair would prove nothing.
        ASSERT_NE(nextGuide, tables().GetRefTriggerGuide(1, 1)->TextLocalKey);
        Crash();
        // The intact save is set aside once per park, and all three kinds of damage start from a
        // copy of it.
        const TempFolder sound;
        fs::copy(SaveDir(), sound.Path());

        for (const auto& [state, newest, kept, logged] : records) {
            SCOPED_TRACE(state);
            Crash();
            fs::remove_all(SaveDir());
            fs::copy(sound.Path(), SaveDir());
            WriteFile(SaveDir() / "unlockinfo1.json", newest);
            WriteFile(SaveDir() / "unlockinfo1.json.bak", kept);
            // Cleared right before the load, so that warnings from building the park or from the
            // previous round are not counted.
            warnings.lines.clear();
            Play();
            RunFor(0.2f);
            EXPECT_EQ(zoneId(), bought);
            EXPECT_EQ(DescribePark(), park);
            EXPECT_EQ(guide(), nextGuide);
            EXPECT_THAT(warnings.lines, testing::Each(testing::AllOf(testing::HasSubstr("unlockinfo1.json"),
                                                                     testing::HasSubstr(logged))));
            // The check above also passes for an empty list, so this one is needed to show that
            // the repair was reported.
            EXPECT_THAT(warnings.lines, testing::Not(testing::IsEmpty()));
            // Caught up once, it is sound from then on.
            Crash();
            // A second load without a warning shows that the repaired record was written back, not
            // just mended in memory.
            warnings.lines.clear();
            Play();
            EXPECT_EQ(zoneId(), bought);
            EXPECT_THAT(warnings.lines, testing::IsEmpty());
        }
    }
    // Nothing bought: the stage starts anew, without a word.
    Crash();
    fs::remove_all(SaveDir());
    warnings.lines.clear();
    Play();
    EXPECT_EQ(zoneId(), 0);
    EXPECT_THAT(warnings.lines, testing::IsEmpty());
}

TEST_F(Restore, GrowthKeepsTheTipsOnThePilesAndAPremiumFormThatWasPaidFor) {
    SaveZonesBought(5);
    Play();
    // The lot is kept by reference, but the pen is asked for anew after each Unlock(), since
    // growing may put another one in its place.
    PenUnlock& lot = *PenManager::Instance().pens.at(0);
    GameManager::Instance().MoneyDrop(*PenOn(1)->standMoneyInventories.at(0), 70);
    lot.Unlock();
    EXPECT_EQ(PenOn(1)->standMoneyInventories.at(0)->GetMoney(), 70);

    // The premium form has to outlast both the growth that follows and the restart after it.
    PenOn(1)->Upgrade(true);
    lot.Unlock();
    Crash();
    Play();
    EXPECT_TRUE(PenOn(1)->m_penPremium->IsActive());
}

}  // namespace
