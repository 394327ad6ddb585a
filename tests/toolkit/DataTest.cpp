/*
 * Checks the arithmetic of numbers scaled by a symbol and the saving of variables to a JSON file.
 * Amount builds the numbers for two table-driven tests. The save tests build a Progress, whose
 * variables are registered with its own manager, then save or restore through that manager. What
 * carries values from one launch to the next is gamedata.json in the save directory, so the order
 * of saving, crashing and restoring matters.
 */
#include "Workshop.h"
#include "toolkit/data/SaveManager.h"
#include "toolkit/data/monitors/IntVariableMonitor.h"
#include "toolkit/data/symbols/SymbolMap.h"
#include "toolkit/helpers/SaveManagerHelper.h"

using namespace Workshop;
using namespace Data::Variables;
using Data::Symbols::SymbolicFloat;
using ::testing::ElementsAre;

namespace {

SymbolicFloat Amount(float number, int symbol) {
    return {symbol, number, 3};
}

// One symbol step is worth a factor of 1000, so 2 at symbol 2 plus 50 at symbol 1 is 2000 + 50, or
// 2.05 at symbol 2. Sums step up once the whole part has three digits: 550 at symbol 1 becomes
// 0.55 at symbol 2. Subtraction stops at zero, multiplication leaves 2000 untrimmed, and a zero
// with symbol 40 does not drag the sum up to its scale.
TEST(SymbolicFloats, EveryOperationIsRightInValueAndKeepsTheDigits) {
    SymbolicFloat set = Amount(0, 0);
    set.SetNumber(12345);
    const auto trim = SymbolicFloat::AutoTrimNumber;
    const struct {
        SymbolicFloat result;
        float number;
        int symbol;
    } cases[] = {
        {set, 12.345f, 1},
        {trim(Amount(123456, 0)), 0.123456f, 2},
        {trim(Amount(999, 0)), 0.999f, 1},
        {trim(Amount(99, 0)), 99, 0},
        {trim(Amount(0, 0)), 0, 0},
        {Amount(5, 1) + Amount(5, 1), 10, 1},
        {Amount(2, 2) + Amount(50, 1), 2.05f, 2},
        {Amount(5, 1) + Amount(5, 1) + Amount(2, 2), 2.01f, 2},
        {Amount(500, 1) + Amount(50, 1), 0.55f, 2},
        {Amount(0, 40) + Amount(5, 0), 5, 0},
        {SymbolicFloat() + Amount(5, 1), 5, 1},
        {Amount(2, 2) - Amount(50, 1), 1.95f, 2},
        {Amount(50, 1) - Amount(2, 2), 0, 1},
        {Amount(5, 1) - Amount(7, 1), 0, 1},
        {Amount(50, 1) - Amount(0.01f, 2), 0.04f, 2},
        {Amount(500, 1) * 4, 2000, 1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        EXPECT_FLOAT_EQ(test.result.Number(), test.number);
        EXPECT_EQ(test.result.Symbol(), test.symbol);
        EXPECT_EQ(test.result.Digits(), 3);
    }
}

// Zeros are equal whatever their symbols, and symbol 500 is far beyond what a float could hold if
// both sides were first turned into plain numbers.
TEST(SymbolicFloats, ComparisonsGoByValue) {
    const struct {
        SymbolicFloat a, b;
        int order;
    } cases[] = {{Amount(1, 1), Amount(2, 1), -1},     {Amount(0.01f, 2), Amount(50, 1), -1},
                 {Amount(100, 1), Amount(0.1f, 2), 0}, {Amount(0, 500), Amount(1, 0), -1},
                 {Amount(1, 500), Amount(999, 0), 1},  {Amount(0, 3), Amount(0, 0), 0}};
    for (const auto& [a, b, order] : cases) {
        EXPECT_EQ(a.CompareTo(b), order);
        EXPECT_EQ(b.CompareTo(a), -order);
        EXPECT_EQ(a >= b, order >= 0);
        EXPECT_EQ(a <= b, order <= 0);
    }
    EXPECT_FLOAT_EQ(Amount(2, 2).HowBig(Amount(50, 1)), 40);

    Data::Symbols::SymbolMap map;
    map._symbols = {std::make_shared<Data::Symbols::Symbol>(), std::make_shared<Data::Symbols::Symbol>()};
    map._symbols[1]->_value = "K";
    EXPECT_EQ(map.GetSymbolizedValue(Amount(1.5f, 1)), "1.50K");
}

/// One variable of each kind, as a fresh launch would load them.
struct Progress {
    // The parameter takes its type from the variable's own field, so callers can pass braced lists
    // such as {4} or {}. Joining the manager's list is what gets the variable saved and restored.
    template <class Variable>
    std::shared_ptr<Variable> Add(const char* id, decltype(Variable::_initialValue) initial) {
        auto variable = LoadAsset<Variable>([&](Variable& asset) {
            asset._saveId = id;
            asset._initialValue = initial;
        });
        manager->_saveables.push_back(variable);
        return variable;
    }

    // Must stay the first member: the initializers below run in declaration order, and Add pushes
    // into this manager.
    std::shared_ptr<Data::SaveManager> manager = std::make_shared<Data::SaveManager>();
    std::shared_ptr<IntVariable> money = Add<IntVariable>("money", 7);
    std::shared_ptr<FloatVariable> speed = Add<FloatVariable>("speed", 1);
    std::shared_ptr<BoolVariable> muted = Add<BoolVariable>("muted", false);
    std::shared_ptr<SymbolicFloatVariable> fame = Add<SymbolicFloatVariable>("fame", Amount(0, 0));
    std::shared_ptr<IntListVariable> scores = Add<IntListVariable>("scores", {4});
    std::shared_ptr<BoolListVariable> doors = Add<BoolListVariable>("doors", {});
    std::shared_ptr<UniqueIntListVariable> tools = Add<UniqueIntListVariable>("tools", {0});
};

class Saves : public Testing::EngineTest {
protected:
    std::filesystem::path File() const { return SaveDir() / "gamedata.json"; }
};

TEST_F(Saves, EveryKindOfVariableComesBackAndANewOneKeepsItsInitialValue) {
    Progress before;
    before.money->Add(-9);
    before.speed->SetRuntimeValue(0.1f);
    before.muted->SetRuntimeValue(true);
    before.fame->SetRuntimeValue(Amount(1.5f, 4));
    before.scores->AddElement(4);
    before.doors->AddElement(true);
    // The unique list starts with 0 and accepts 3 once, leaving {0, 3}, whereas scores keeps both
    // of its fours.
    for (const int tool : {3, 0, 3}) before.tools->AddElement(tool);
    before.manager->SaveAll();
    Crash();

    Progress after;
    // Registered after the save was written, so the file has no entry for it and the restore must
    // leave its 2 alone.
    const auto added = after.Add<IntVariable>("gems", 2);
    Ui::Label& shown = AddLabel(Object::Create("display"));
    Object::Build("monitor", [&](Object& object) {
        auto& monitor = object.AddComponent<Data::Monitors::IntVariableMonitor>();
        monitor._monitorVariable = after.money;
        monitor._monitorText = shown;
    });
    Step();
    EXPECT_EQ(shown.Text(), "7");
    after.manager->RestoreAll();
    EXPECT_EQ(shown.Text(), "-2");
    EXPECT_EQ(after.speed->RuntimeValue(), 0.1f);
    EXPECT_TRUE(after.muted->RuntimeValue());
    EXPECT_EQ(after.fame->RuntimeValue().HowBig(Amount(1.5f, 3)), 1000);
    EXPECT_THAT(after.scores->RuntimeValue(), ElementsAre(4, 4));
    EXPECT_THAT(after.doors->RuntimeValue(), ElementsAre(true));
    EXPECT_THAT(after.tools->RuntimeValue(), ElementsAre(0, 3));
    EXPECT_EQ(added->RuntimeValue(), 2);
}

// Damage costs no more than its own level: a broken file, root or Saves block loses everything,
// while a bad entry loses its own variable and muted still comes back true. A list with one wrong
// element is dropped whole, and 99999999999 counts as bad because it does not fit an int.
TEST_F(Saves, WhatCannotBeReadFallsBackToTheInitialValuesAndTheRestoreStillCompletes) {
    const struct {
        const char* file;
        bool muted;
    } cases[] = {{nullptr, false},
                 {R"({"Version": 0, "Saves": {"mon)", false},
                 {"[1, 2]", false},
                 {R"({"Saves": 3})", false},
                 {R"({"Saves": {"money": "lots", "tools": [1, true], "fame": {}, "muted": true}})", true},
                 {R"({"Saves": {"money": 99999999999, "tools": 1, "muted": true}})", true}};
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        // The null row stands for a launch without a save. It has to come first, since the later
        // rows leave a file behind.
        if (test.file) Testing::WriteFile(File(), test.file);
        Crash();
        Progress progress;
        // Both are moved off their initial values, so the restore has to put 7 and {0} back, not
        // just leave them untouched.
        progress.money->SetRuntimeValue(1);
        progress.tools->AddElement(5);
        bool completed = false;
        progress.manager->RestoreCompleted.Add(&m_owner, [&] { completed = true; });
        progress.manager->RestoreAll();
        EXPECT_TRUE(completed);
        EXPECT_EQ(progress.money->RuntimeValue(), 7);
        EXPECT_THAT(progress.tools->RuntimeValue(), ElementsAre(0));
        EXPECT_EQ(progress.muted->RuntimeValue(), test.muted);
    }
}

TEST_F(Saves, APauseOrQuitSavesButNeverBeforeTheRestore) {
    const auto launch = [](const Progress& progress) {
        Object::Create("saver").AddComponent<Data::AutomaticSaveLoad>()._saveManager = progress.manager;
    };
    const Progress first, hasty, last;
    launch(first);
    Step();
    first.money->SetRuntimeValue(50);
    GetRuntime().SetPaused(true);
    Crash();
    launch(hasty);
    // hasty gets no step before the restart, so it still holds its initial 7. Had it saved that,
    // last would read 7 instead of 50.
    Restart();
    launch(last);
    Step();
    EXPECT_EQ(last.money->RuntimeValue(), 50);
}

TEST_F(Saves, BothHoldersOfASharedIdAreFoundAndTheLaterIsSaved) {
    Progress progress;
    const auto twin = progress.Add<IntVariable>("money", 8);
    EXPECT_THAT(Helpers::SaveManagerHelper::FindDuplicates(progress.manager->_saveables),
                ElementsAre(progress.money, twin));
    // Both variables write to the same key in list order, so the twin's 8 replaces the 7.
    progress.manager->SaveAll();
    EXPECT_EQ(Json::Parse(Testing::ReadFile(File())).At("Saves").At("money").AsInt(), 8);
}

}  // namespace
