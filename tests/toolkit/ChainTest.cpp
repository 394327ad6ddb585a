/*
 * Plays a small game from end to end through its touch controls: gathering, milling, selling,
 * hiring, buying a tool, exploring a cave, then restarting from the save. A town object owns the
 * goods, tools and save manager and registers builders that fill the scenes from them. The fixture
 * launches the boot scene, waits for the town and steers the player by a simulated thumb. The
 * steps of the test depend on one another, since each is paid for with what the earlier ones
 * earned.
 */
#include "Workshop.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layer.h"
#include "foundation/toolkit_core/UIJoystick.h"
#include "support/Gestures.h"
#include "toolkit/booting/Booting.h"
#include "toolkit/experimental/Experimental.h"
#include "toolkit/interactables/GatheringToolSeller.h"
#include "toolkit/interactables/InventoryTriggerAreas.h"
#include "toolkit/interactables/Unlocker.h"
#include "toolkit/processors/sellers/Sellers.h"
#include "toolkit/processors/transformers/Transformer.h"

using namespace Workshop;
using namespace Gathering;
using namespace Interactables;
using namespace Data::Database;
using namespace Processors::Sellers;
using namespace Processors::Transformers;
using Data::Variables::UniqueIntListVariable;

namespace {

// The player walks along z = 0, and the worker between the last two places.
constexpr Vec3 kTree{-5, 0, 0}, kRock{-10, 0, 0}, kMillIn{5, 0, 0}, kMillOut{10, 0, 0}, kShop{15, 0, 0};
constexpr Vec3 kHiring{-15, 0, 0}, kCave{-20, 0, 0};
// The tree and the rock stand this far beside their stops, off the line the player walks along.
constexpr Vec3 kBeside{0, 0, 1.3f};

/// A small game: two logs make a plank, which sells for 10; a pick costs 10, and a worker 15.
class Town {
public:
    // The builders run whenever their scene is loaded and write to this object through the
    // captured pointer. What they create is new with each load, while the members below last as
    // long as the town, which must therefore stay at its address until the scenes are gone.
    Town() {
        Scenes::Register("Boot", [this](Object& scene) { BuildBoot(scene); });
        Scenes::Register("Town", [this](Object& scene) {
            BuildGround(scene);
            BuildPlayer(scene);
            BuildMill(scene);
            BuildShop(scene);
            BuildHiring(scene);
            BuildInterface(scene);
        });
    }

    int Money() const { return coin->Variable->RuntimeValue(); }

    // The members build on one another: sources need goods, tools need sources, and the save list
    // needs counters and owned tools. Their order of declaration is their order of creation.
    Goods log = MakeGoods("log"), plank = MakeGoods("plank", true, 10), ore = MakeGoods("ore", false);
    Goods coin = MakeGoods("coin", false);
    std::shared_ptr<GatherableDefinition> tree = MakeGatherable(log, {{10, 2}, {10, 4}});
    std::shared_ptr<GatherableDefinition> rock = MakeGatherable(ore, {{10, 3}});
    std::shared_ptr<GatheringToolDatabase> tools = LoadAsset<GatheringToolDatabase>([&](auto& database) {
        database._objects = {MakeTool("axe", 1, {tree}), MakeTool("pick", 1, {rock})};
    });
    // Holds positions in the tool database: 0 is the axe, which the player has from the start, and
    // 1 is the pick he must buy.
    std::shared_ptr<UniqueIntListVariable> owned = LoadAsset<UniqueIntListVariable>([](auto& list) {
        list._saveId = "tools";
        list._initialValue = {0};
    });
    // Coins, ore and owned tools go into the save. Logs and planks are not in this list.
    std::shared_ptr<Data::SaveManager> saves = LoadAsset<Data::SaveManager>([&](auto& manager) {
        manager._saveables = {coin->Variable, ore->Variable, owned};
    });
    Ref<Inventory> player;
    Ref<Object> pickButton;

private:
    void BuildBoot(Object& scene) const {
        scene.AddChild("saver").AddComponent<Data::AutomaticSaveLoad>()._saveManager = saves;
        scene.AddComponent<Booting::FrameRateUnlocker>();
        auto& booter = scene.AddComponent<Booting::GameBooter>();
        booter._saveManager = saves;
        booter._progressBarImage = AddImage(scene);
        booter.LoadingLevelName = "Town";
    }

    void BuildGround(Object& scene) const {
        AddCamera(scene);
        scene.AddComponent<Experimental::SceneRestart>();
        scene.AddComponent<NavGround>().m_size = {60, 20};
        // The box is 1 high and centred at -0.5, so its top lies at 0, the height of the places.
        scene.AddChild("floor", {0, -0.5f, 0}).AddComponent<BoxCollider>().m_size = {100, 1, 200};
        AddSource(scene.AddChild("tree", kTree + kBeside), tree);
        // The rock is gone once gathered and comes back when the scene is built again. The tree
        // stays and can be harvested a second time.
        AddSource(scene.AddChild("rock", kRock + kBeside), rock)._destroyAfterGathered = true;

        Object& cave = AddTrigger(scene.AddChild("cave", kCave));
        auto& entrance = cave.AddComponent<LevelGeneration::LevelGenerationTrigger>();
        entrance._levelGenerator = MakeGenerator();
        entrance._levelStartingPoint = cave;
        entrance._backPortalSpawnPoint = {0, 0, -5};
        entrance._tileLength = 1;
    }

    void BuildPlayer(Object& scene) {
        Object& object = scene.AddChild("player");
        AddMover(object, m_channel)._rbd->m_isKinematic = false;
        player = object.AddComponent<Storage::InventoryRegisterer>()._inventory = AddStack(object, 9, 9);
        auto& gatherer = AddTrigger(object.AddChild("reach")).AddComponent<Gatherer>();
        gatherer._inventory = player;
        gatherer._playerHand = object.AddChild("hand");
        // The lookup shares the owned list with the tool seller, so a bought pick reaches the
        // gatherer without any link between the two.
        gatherer.gatheringToolDefinitionLookup = LoadAsset<GatheringToolDefinitionLookup>([&](auto& lookup) {
            lookup._objectDatabase = tools;
            lookup._savedIndex = owned;
        });
    }

    // Builds a pad that takes one kind of goods without a limit and piles them up. The pile is
    // returned so that the mill or the shop can use it as its input.
    static Inventory& AddIntake(Object& scene, Vec3 position, const Goods& goods) {
        Object& pad = AddTrigger(scene.AddChild("intake", position));
        auto& collector = pad.AddComponent<InventoryCollectorTriggerArea>();
        collector._itemsToCollect = {{goods, 0}};
        collector._collectingIntervalTimer = AddTimer(pad, 0.1f);
        collector._outputInventory = AddStack(pad.AddChild("pile"), 20);
        return *collector._outputInventory;
    }

    void BuildMill(Object& scene) const {
        Object& object = AddTrigger(scene.AddChild("mill", kMillOut));
        auto& mill = object.AddComponent<Transformer>();
        mill._definition = std::make_shared<TransformerDefinition>();
        mill._definition->JumpDuration = 0.2f;
        mill._definition->Ruleset = LoadAsset<TransformerRuleset>([&](auto& rules) {
            rules.Inputs = {{log, 2}};
            rules.Outputs = {{plank, 1}};
        });
        mill._inputInventory = AddIntake(scene, kMillIn, log);
        mill._outputInventory = AddStack(object.AddChild("planks"), 20);
        mill._transformationPoint = object;
        mill._transformationTimer = AddTimer(object, 0.3f);
        mill._collectingForTransformationTimer = AddTimer(object, 0.1f);
        // The mill's own trigger also hands out its planks: what the mill puts into the output
        // stack, the feeder passes to whoever comes, player or worker.
        auto& feeder = object.AddComponent<InventoryFeederTriggerArea>();
        feeder._inventory = mill._outputInventory;
        feeder._timer = AddTimer(object, 0.1f);
    }

    void BuildShop(Object& scene) const {
        Object& object = scene.AddChild("shop", kShop);
        auto& seller = object.AddComponent<SellerFloatingText>();
        seller._definition = LoadAsset<SellerFloatingTextDefinition>([&](auto& definition) {
            definition.SellableItemDefinitions = {plank};
            definition.JumpDuration = 0.2f;
            definition.IncomeResource = coin->Variable;
            definition.FloatingTextResourceAnimator = m_floatingText;
        });
        seller._inventory = AddIntake(scene, kShop, plank);
        seller._timer = AddTimer(object, 0.1f);
        seller._sellingPoint = object;
    }

    void BuildHiring(Object& scene) const {
        auto& assigner = scene.AddComponent<Workers::WorkerAssigner>();
        assigner._workerManager = MakeWorkers();
        assigner._instantiatingPoint = scene.AddChild("hut", {10, 0, -8});
        // The worker shuttles between the places where the mill's feeder gives planks and the
        // shop's intake takes them, so he earns money without the player.
        assigner._loadPoint = kMillOut;
        assigner._unloadTarget = kShop;

        Object& pad = AddTrigger(scene.AddChild("hiring", kHiring));
        auto& unlocker = pad.AddComponent<Unlocker>();
        unlocker._resourceCountText = AddLabel(pad);
        unlocker._progressBar = AddImage(pad);
        unlocker._requiredResource = coin;
        unlocker._requiredResourceAmount = 15;
        unlocker._spendingDuration = 1;
        unlocker._visualFeedbackSpawnRate = Unlocker::VISUAL_FEEDBACK_SPAWN_RATE_MAX;
        unlocker._jumpDuration = 0.3f;
        unlocker._jumpPoint = pad;
        unlocker._onUnlocked.Add(&assigner, &Workers::WorkerAssigner::Assign);
    }

    void BuildInterface(Object& scene) {
        Object& overlay = Ui::Layer::AddOverlay(scene.AddChild("overlay")).GetObject();
        auto& joystick = overlay.AddComponent<Actors::UIJoystick>();
        // The player's mover reads this same channel, which is how a thumb on the screen moves
        // him.
        joystick.inputChannel = m_channel;
        Object& base = Ui::Element::Create(overlay, "base").GetObject();
        Ui::Element::Create(base, "knob");
        joystick._background = base.AddComponent<Ui::Group>();

        auto& seller = scene.AddComponent<GatheringToolSeller>();
        seller._money = coin->Variable;
        seller._floatingTextResourceAnimator = m_floatingText;
        seller._toolList = owned;
        seller._gatheringToolDefinition = tools->_objects[1];
        seller._price = 10;
        pickButton = Ui::Element::Create(overlay, "pick").Place(Ui::Anchor::kTop, {}, {200, 80}).GetObject();
        pickButton->AddComponent<Ui::Button>().onClick.Add(&seller, &GatheringToolSeller::Buy);
        // The button has to vanish after a purchase and also in a fresh scene whose save already
        // holds the pick, so the listener is attached while the scene is being built.
        seller._buyCompleted.Add(pickButton.Get(), [this] { pickButton->SetActive(false); });
    }

    std::shared_ptr<Actors::InputChannel> m_channel = std::make_shared<Actors::InputChannel>();
    std::shared_ptr<Economy::FloatingTextResourceAnimator> m_floatingText = MakeFloatingText();
};

class WholeChain : public Testing::EngineTest {
protected:
    // The scenes point into the town, so they must go first.
    ~WholeChain() override { Crash(); }

    // Creates a new town, so that after a restart the counters can owe their values to nothing but
    // the save. Assigning it destroys the old town, to which the old scenes point, so a restart
    // has to come before a second launch.
    void Launch() {
        m_town = std::make_unique<Town>();
        GetRuntime().Launch("Boot");
        ASSERT_TRUE(RunUntil([] { return Scenes::CurrentName() == "Town"; }));
        Step();
    }

    /// Steers for a place until he is there or `until` holds, and lets go.
    void WalkTo(
        Vec3 place, const std::function<bool()>& until = [] { return false; }) {
        const Vec2 thumb = Screen::Size() * 0.5f;
        Testing::Press(thumb);
        // The pull is aimed anew in each frame, because the way to the place turns as he moves.
        // The limit of 1800 frames turns a blocked path into a failure instead of an endless loop.
        for (int frame = 0;; ++frame) {
            ASSERT_LT(frame, 60 * 30) << "stuck at " << ::testing::PrintToString(m_town->player->Position());
            const Vec3 way = place - m_town->player->Position();
            // The distance is checked before the way is normalised, so a way of no length does not
            // get that far.
            if (glm::length(way) < 0.15f || until()) break;
            Testing::MovePointer(thumb + Normalized(Vec2(way.x, way.z)) * 50.0f);
        }
        Testing::Release();
    }

    void StandAt(Vec3 place, float seconds) {
        WalkTo(place);
        RunFor(seconds);
    }

    int Carried(const Goods& goods) const { return m_town->player->CountOf(*goods); }

    std::unique_ptr<Town> m_town;
};

TEST_F(WholeChain, FromTheFirstTreeToARestoredSave) {
    Launch();
    // He has no pick yet, so two seconds at the rock must bring nothing.
    StandAt(kRock, 2);
    EXPECT_EQ(Carried(m_town->ore), 0);
    StandAt(kTree, 2);
    // The tree's two stages give 2 + 4 logs. At two logs a plank that makes the 3 planks and the
    // 30 coins below.
    EXPECT_EQ(Carried(m_town->log), 6);
    StandAt(kMillIn, 2);
    StandAt(kMillOut, 1);
    EXPECT_EQ(Carried(m_town->plank), 3);
    StandAt(kShop, 1.5f);
    EXPECT_EQ(m_town->Money(), 30);

    StandAt(kHiring, 1.5f);
    EXPECT_EQ(m_town->Money(), 15);
    ASSERT_TRUE(Testing::Tap(*m_town->pickButton));
    EXPECT_EQ(m_town->Money(), 5);
    StandAt(kRock, 2);
    EXPECT_EQ(Carried(m_town->ore), 3);

    // These planks are the worker's to carry, two at a time.
    StandAt(kTree, 2);
    StandAt(kMillIn, 1);
    // Another 6 logs become 3 planks worth 30, which added to the 5 coins left makes 35. The
    // worker needs two trips for them while the player stays at the mill's intake.
    EXPECT_TRUE(RunUntil([&] { return m_town->Money() == 35; }));

    const auto hasRun = [] { return FindFirst<LevelGeneration::Tile>() != nullptr; };
    WalkTo(kCave);
    EXPECT_EQ(FindAll<LevelGeneration::Tile>().size(), 4u);
    // The target lies beyond the end of the run. The portal on the way removes the tiles and sends
    // him to the origin, and without the second condition he would then set out for the cave
    // again.
    WalkTo(kCave + Vec3(0, 0, 35), [&] { return !hasRun(); });
    EXPECT_FALSE(hasRun());
    EXPECT_THAT(m_town->player->Position(), Near(Vec3(), 0.3f));

    Restart();
    Launch();
    EXPECT_EQ(m_town->Money(), 35);
    EXPECT_EQ(m_town->ore->Variable->RuntimeValue(), 3);
    EXPECT_FALSE(m_town->pickButton->IsActive());

    // The pools, the tools and the counters outlive a scene that is loaded again in the middle of the work.
    StandAt(kRock, 0.8f);
    const Ref<Inventory> before = m_town->player;
    Testing::PressKey(Key::Space);
    // The reference turns empty when the old scene's player is destroyed, which shows that the
    // reload has really taken place before the new one is steered.
    ASSERT_TRUE(RunUntil([&] { return !before; }));
    StandAt(kRock, 2);
    EXPECT_EQ(m_town->ore->Variable->RuntimeValue(), 6);
}

}  // namespace
