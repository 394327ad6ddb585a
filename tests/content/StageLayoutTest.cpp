/*
 * Loads the stage layouts and checks that the footprints of each lie inside its bounds, clear of
 * one another and of the props. A second test damages the text of the first stage's file in
 * several ways and expects loading to throw a FatalError that names both the file and the member
 * or value at fault. The first test reads the files as they are, the second puts its own text in
 * their place through OverrideAsset.
 */
#include "content/stage/StageLayout.h"

#include "content/Game.h"
#include "support/EngineTest.h"

using namespace Engine;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::PrintToString;
using ::testing::ThrowsMessage;

namespace {

using StageLayoutTest = Testing::EngineTest;

TEST_F(StageLayoutTest, EveryWorkingThingHasGroundOfItsOwnInsideThePark) {
    for (int stage = 1; stage <= Content::kStageCount; ++stage) {
        const Content::StageLayout layout = Content::LoadStageLayout(stage);
        SCOPED_TRACE(layout.FileName());
        std::vector<Rect> taken;
        for (const Rect& footprint : layout.Footprints()) {
            SCOPED_TRACE("around " + PrintToString(footprint.Center()));
            EXPECT_TRUE(layout.bounds.Contains(footprint.min) && layout.bounds.Contains(footprint.max));
            // Looking only at the footprints before this one covers each pair once and never sets
            // a footprint against itself.
            for (const Rect& other : taken) EXPECT_FALSE(footprint.Overlaps(other)) << PrintToString(other.Center());
            for (const auto& prop : layout.props)
                EXPECT_FALSE(footprint.Contains({prop.at.x, prop.at.z})) << prop.picture;
            taken.push_back(footprint);
        }
    }
}

TEST_F(StageLayoutTest, AFaultIsReportedWithTheFileAndTheMember) {
    const std::string path = "stages/Stage1.json";
    const std::string sound = Testing::ReadFile(m_options.assetsDir / path);
    const struct {
        std::string from, to, named;
    } faults[] = {
        {R"("theme")", R"("weather": 1, "theme")", "weather"},
        {R"("gate")", R"("door")", "gate"},
        {R"("dock": [)", R"("dock": [1, )", "dock"},
        {R"("theme": "meadow")", R"("theme": "moon")", "\"moon\""},
        {R"("theme": "meadow")", R"("theme": "../../stages")", "\"../../stages\""},
        {R"("species": "triceratops")", R"("species": "unicorn")", "pens[1].species"},
    };
    for (const auto& [from, to, named] : faults) {
        // Each fault goes into a fresh copy of the sound text, so faults don't add up. Were `from`
        // not in the file, find would give npos and replace would throw, so a fault that no longer
        // fits the file can't go unnoticed.
        OverrideAsset(path, std::string(sound).replace(sound.find(from), from.size(), to));
        EXPECT_THAT([] { Content::LoadStageLayout(1); },
                    ThrowsMessage<FatalError>(AllOf(HasSubstr(path), HasSubstr(named))));
    }
}

}  // namespace
