/*
 * Checks the guide tables held by the reference manager against the stage layouts, so that what
 * the player is told agrees with what each stage sells and shows. Both tests walk the stages from
 * 1 to the stage count, load each layout afresh and look up rows by stage number. One compares the
 * text of each zone with the purchase at that place in the layout; the other compares the popup
 * pictures with the species in the pens. The two helpers read the purchase names, whose trailing
 * digits carry a number.
 */
#include <map>
#include <set>

#include <fmt/format.h>

#include "content/Game.h"
#include "content/stage/StageLayout.h"
#include "foundation/data/CReferenceManager.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Game;
using ::testing::AnyOfArray;

namespace {

using GuideDataTest = Testing::EngineTest;

/// "pen2" is a pen; the number says which.
std::string KindOf(const std::string& purchase) {
    // With no trailing digits the whole name comes back. A name of digits alone gives an empty
    // string, as npos + 1 wraps to 0.
    return purchase.substr(0, purchase.find_last_not_of("0123456789") + 1);
}

/// The species that a stage's first pen shows: the only one a player has for a while.
std::string FirstSpecies(const Content::StageLayout& layout) {
    for (const std::string& purchase : layout.purchases) {
        // Pen numbers count from 1 and the vector from 0, so "pen2" reads pens.at(1). A number
        // beyond the pens throws rather than reading past the end.
        if (KindOf(purchase) == "pen") return layout.pens.at(std::stoi(purchase.substr(3)) - 1).species;
    }
    // A layout that sells no pen gives an empty name.
    return {};
}

TEST_F(GuideDataTest, EachZonesGuideLineSpeaksOfWhatItsPadBuys) {
    // For the first of a kind and for those that follow it.
    const std::map<std::string, std::pair<std::vector<std::string>, std::vector<std::string>>> lines{
        {"pen", {{"ZonePen"}, {"ZonePenUpgrade", "ZoneCollectTips"}}},
        {"plant_depot", {{"ZonePlantDepot"}, {"ZonePlantDepotUpgrade"}}},
        {"meat_depot", {{"ZoneMeatDepot"}, {"ZoneMeatDepotUpgrade"}}},
        {"ship", {{"ZoneShip"}, {}}},
        {"office_player", {{"ZonePlayerOffice"}, {}}},
        {"office_worker", {{"ZoneWorkerOffice"}, {}}},
        {"office_marketing", {{"ZoneMarketingOffice"}, {}}},
        {"vending", {{"ZoneVending"}, {}}},
        {"extended_area", {{"ZoneExtendedArea"}, {}}},
        {"balloon_ride", {{"ZoneBalloonRide"}, {}}},
        {"zookeeper", {{"ZoneZookeeper"}, {}}},
    };
    const CReferenceManager& tables = CReferenceManager::Instance();
    for (int stage = 1; stage <= Content::kStageCount; ++stage) {
        const Content::StageLayout layout = Content::LoadStageLayout(stage);
        SCOPED_TRACE(layout.FileName());
        // Zone 1 has no purchase behind it, only the starting money, so the loop below begins at
        // zone 2 and reads purchases[zone - 2].
        ASSERT_TRUE(tables.GetRefTriggerGuide(stage, 1));
        EXPECT_EQ(tables.GetRefTriggerGuide(stage, 1)->TextLocalKey, "ZoneStartMoney");
        std::set<std::string> bought;
        for (int zone = 2; zone <= int(layout.purchases.size()) + 1; ++zone) {
            const std::string& purchase = layout.purchases[std::size_t(zone - 2)];
            SCOPED_TRACE(testing::Message() << "zone " << zone << ", " << purchase);
            const RefTriggerGuide* row = tables.GetRefTriggerGuide(stage, zone);
            ASSERT_TRUE(row);
            ASSERT_TRUE(lines.contains(KindOf(purchase)));
            const auto& [first, later] = lines.at(KindOf(purchase));
            // The set holds full names, number included: the first "pen1" and the first "pen2"
            // both need "ZonePen", while a second "pen2" may have either of the later keys. A kind
            // whose later list is empty fails if the same name comes up twice, since nothing can
            // match.
            EXPECT_THAT(row->TextLocalKey, AnyOfArray(bought.insert(purchase).second ? first : later));
        }
    }
}

TEST_F(GuideDataTest, EachGuidePictureShowsASpeciesOfItsStage) {
    using enum Define::eGuideType;
    // The cards whose picture has a dinosaur in it, by the name of their scene.
    const std::map<Define::eGuideType, std::string> kind{
        {STARVING, "starving"}, {POOP_CLEAN, "poop"}, {EARN_MONEY, "money"}, {SATISFACTION, "satisfaction"}};
    const CReferenceManager& tables = CReferenceManager::Instance();
    for (int stage = 1; stage <= Content::kStageCount; ++stage) {
        const Content::StageLayout layout = Content::LoadStageLayout(stage);
        SCOPED_TRACE(layout.FileName());
        std::set<std::string> species;
        for (const auto& pen : layout.pens) species.insert(pen.species);

        for (const auto& [id, row] : tables.GetRefGuidePopup()) {
            if (row.Stage != stage) continue;
            SCOPED_TRACE(id);
            const int type = row.GuideType;
            // Relies on the pen-opening types being consecutive: PEN_1_OPEN gives 1, and the value
            // two above it gives 3. Types outside the stage's pens fall through to the scene
            // check.
            const int pen = type - int(Define::eGuideType::PEN_1_OPEN) + 1;
            if (pen >= 1 && pen <= int(layout.pens.size())) {
                // The pen that has just opened, and what it eats.
                EXPECT_EQ(row.CageType, 1);
                EXPECT_EQ(row.GuideAssetID, layout.pens[std::size_t(pen - 1)].species);
                const RefCage* cage = tables.GetRefCage(stage, pen, 1);
                ASSERT_TRUE(cage);
                const bool eatsMeat = cage->FoodType == int(Define::eItemType::MEAT);
                EXPECT_EQ(row.GuideTextLocalKey, eatsMeat ? "GuideMeatEater" : "GuidePlantEater");
            } else if (kind.contains(Define::eGuideType(type))) {
                // A scene with a dinosaur in it shows the one that the player has first.
                EXPECT_EQ(row.GuideAssetID,
                          fmt::format("{}_{}", kind.at(Define::eGuideType(type)), FirstSpecies(layout)));
            }
            // Applies to every row of the stage, whichever branch it took: CageType 1 requires the
            // asset to be the bare name of a species penned here.
            EXPECT_TRUE(row.CageType != 1 || species.contains(row.GuideAssetID)) << row.GuideAssetID;
        }
    }
}

}  // namespace
