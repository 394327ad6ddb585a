// Each kind of file the game reads as it plays, taken away or spoiled in turn: one line names it, and the
// first pen still takes food and earns tips.
#include "engine/platform/Platform.h"
#include "foundation/data/Define.h"
#include "park/items/DropTriggerArea.h"
#include "park/items/Feeder.h"
#include "park/items/MoneyInventory.h"
#include "park/items/Spawner.h"
#include "support/ParkTest.h"

using namespace Engine;
using namespace Game;
using namespace Testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

enum class Damage { Missing, Broken };

struct Fault {
    const char* file;   ///< among the assets
    const char* named;  ///< in the line that reports it
    Damage damage;
};

// GoogleTest allows only letters, digits and underscores here and wants each name once. The prefix
// keeps the two cases of one file apart, as in Missing_sound_music_wav and Broken_sound_music_wav.
std::string PrintCase(const testing::TestParamInfo<Fault>& info) {
    std::string name = std::string(info.param.damage == Damage::Missing ? "Missing_" : "Broken_") + info.param.file;
    std::ranges::replace_if(
        name, [](char letter) { return !std::isalnum(std::uint8_t(letter)); }, '_');
    return name;
}

/// A file of the same kind, cut short.
std::string_view Spoiled(std::string_view file) {
    if (file.ends_with(".svg")) return R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><g)";
    // The length is given because the text contains zero bytes, and would otherwise end at the
    // first of them.
    if (file.ends_with(".wav")) return std::string_view("RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\1\0", 22);
    // Whatever is neither a picture nor a sound is taken for an animation, so a fault in another
    // kind of file needs its own branch above.
    return R"({"clips": {"Idle": )";
}

class AssetFaults : public ParkTest, public testing::WithParamInterface<Fault> {
protected:
    AssetFaults() {
        // Takes lines of every level, so even a harmless extra one fails the test.
        m_previousSink = Log::SetSink([this](Log::Level, std::string_view line) { m_log.emplace_back(line); });
        const Fault& fault = GetParam();
        if (fault.damage == Damage::Missing) {
            RemoveAsset(fault.file);
        } else {
            OverrideAsset(fault.file, Spoiled(fault.file));
        }
    }
    // The sink captures this fixture and must not outlive it.
    ~AssetFaults() override { Log::SetSink(m_previousSink); }

    static Inventory& Load() { return *Keeper().m_inventory; }

    std::vector<std::string> m_log;

private:
    Log::Sink m_previousSink;
};

// The first stage with its first pen bought: the keeper carries plants to the pen and works its feeder, the
// dinosaur eats, and the guests who watch it tip.
TEST_P(AssetFaults, OneLineNamesItAndPlayGoesOn) {
    // Saved before Play, so that the launch finds the pen already bought.
    SaveZonesBought(4);
    Play();
    const Pen& pen = *Ref(PenOn(1));
    const Inventory& tray = *pen.m_feedingTrayInventory;
    WalkTo(FindFirst<Spawner>()->Inventory()->Position());
    // The walks build on each other: without a full load there is nothing to put down, and without
    // that nothing for the feeder. These steps therefore stop the test, while the later checks let
    // it go on to the log.
    ASSERT_TRUE(RunUntil([] { return Load().IsFull(); }));
    WalkTo(pen.m_feedingDepositoryTriggerArea->Position());
    ASSERT_TRUE(RunUntil([] { return Load().IsEmpty(); }));
    WalkTo(FindFirst<Feeder>()->Position());
    EXPECT_TRUE(RunUntil([&] { return tray.Count() >= 2; }, 10)) << "the feeder gives no food";
    EXPECT_TRUE(RunUntil(
        [&] {
            return std::ranges::any_of(pen.standMoneyInventories,
                                       [](const auto& pile) { return pile->GetMoney() > 0; });
        },
        90))
        << "no guest has tipped";
    // Exactly one line may have come during the whole run, from launch to the first tip: silence
    // fails, and so does a second report of the same fault.
    EXPECT_THAT(m_log, ElementsAre(HasSubstr(GetParam().named)));
}

// A file belongs here only if this short play reads it; otherwise no line is logged and its case
// fails. The name need only be part of the line, so most rows leave out the folder above and the
// extension.
constexpr Fault kPlayedFaults[] = {
    {"art/dinos/brachiosaurus.svg", "dinos/brachiosaurus", Damage::Missing},
    {"art/dinos/brachiosaurus.svg", "dinos/brachiosaurus", Damage::Broken},
    {"animations/dino_longneck.json", "dino_longneck", Damage::Missing},
    {"animations/dino_longneck.json", "dino_longneck", Damage::Broken},
    {"art/park/feeder.svg", "park/feeder", Damage::Missing},
    {"animations/park_feeder.json", "park_feeder", Damage::Broken},
    {"art/figures/keeper.svg", "figures/keeper", Damage::Missing},
    {"animations/keeper.json", "keeper", Damage::Broken},
    {"art/figures/guest_0.svg", "figures/guest_0", Damage::Missing},
    {"art/figures/guest_0.svg", "figures/guest_0", Damage::Broken},
    {"art/park/balloon_0.svg", "park/balloon_0", Damage::Missing},
    {"art/items/plant.svg", "items/plant", Damage::Broken},
    {"art/UI/Kit/frame.svg", "UI/Kit/frame", Damage::Missing},
    {"sound/music.wav", "sound/music.wav", Damage::Missing},
    {"sound/music.wav", "sound/music.wav", Damage::Broken},
    {"sound/footsteps.wav", "sound/footsteps.wav", Damage::Broken},
};
INSTANTIATE_TEST_SUITE_P(Played, AssetFaults, testing::ValuesIn(kPlayedFaults), PrintCase);

// Leaves the log sink alone, since this test reads its errors through TakeErrors.
class PageFaults : public ParkTest {};

TEST_F(PageFaults, AMissingPageIsOneLineThatNamesIt) {
    const std::string page = Define::GetPrivacyPolicyUrl();
    // Removed before the launch, yet the single expected error also covers Play, so the launch
    // must not report the page as well.
    RemoveAsset(page);
    Play();
    Platform::OpenPage(page);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(page)));
    // Play has to go on after the page failed to open.
    RunFor(1);
}

}  // namespace
