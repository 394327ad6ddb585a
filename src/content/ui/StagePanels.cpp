/*
 * Builds the popup for a cleared stage and the map from which a stage is replayed. The map shows
 * five islands as buttons over a picture of the sea, with a confirmation modal laid above it. Each
 * island is made twice, once as a button on the map and once as a hidden likeness in the
 * confirmation, and a tap on the first reveals the second. The components receive the buttons and
 * decide what staying, moving on or replaying does.
 */
#include "content/ui/StagePanels.h"

#include <array>

#include <fmt/format.h>

#include "content/ui/Kit.h"
#include "shell/ui/UIStageClear.h"

using namespace Engine;
using namespace Content::Kit;

namespace Content {
namespace {

// Side of an island both on the map and in the confirmation.
constexpr float kIslandSize = 210;
/// From the top left of the sea's picture, along the route that it shows.
constexpr std::array<Vec2, 5> kIslandCentres{{{150, 680}, {450, 545}, {150, 405}, {450, 265}, {150, 125}}};

// Draws an island with its name and number for the given parent and spot. The stage number picks
// the picture and the term: 3 gives "UI/Stage/stage_3" and "StageName_3". The plate hangs 20 below
// the spot, so callers must leave room under it.
Object& AddIsland(Node parent, int stage, Spot spot) {
    Object& island = AddBox(parent, "Island", spot);
    AddIcon(island, fmt::format("UI/Stage/stage_{}", stage), Fill());
    Ui::Image& plate = AddTag(island, Bottom(10, -20, 200, 46));
    AddTerm(plate, fmt::format("StageName_{}", stage), Fill(34, 0, 12, 2), Ink(26));
    AddText(AddIcon(plate, "UI/Icon/star", Left(-26, 3, 64, 64)), std::to_string(stage), Center(0, -3, 40, 36),
            Outlined(24));
    return island;
}

/// A tap on it also makes it the one island that `pick` shows.
Ui::Button& AddIslandButton(Node sea, int stage, Object& pick) {
    // Turns a centre into a top left corner: stage 1 at (150, 680) gets (45, 575), and its plate
    // ends at 575 + 210 + 20 = 805, inside the sea's 820. Stages count from 1 and the array from
    // 0. A stage outside 1 to 5 makes at() throw.
    const Vec2 corner = kIslandCentres.at(stage - 1) - kIslandSize / 2;
    Ui::Button& button = MakeButton(AddIsland(sea, stage, TopLeft(corner.x, corner.y, kIslandSize, kIslandSize)));
    Object& likeness = AddIsland(pick, stage, Fill());
    likeness.SetActive(false);
    // The lambda keeps references to both objects, so they must live as long as the button can be
    // tapped.
    button.onClick.Add(&likeness, [&pick, &likeness] {
        // Runs over a copy of the child list, so the loop does not depend on that list staying
        // untouched while objects are switched.
        for (Object* island : std::vector(pick.Children())) island->SetActive(island == &likeness);
    });
    return button;
}

}  // namespace

void BuildStageClear(Object& root) {
    const Modal modal = AddModal(root, "StageClearTitle", {620, 720});
    AddRays(modal.body, Top(0, -10, 390, 390)).m_color = kAmber;
    Pulse(AddIcon(modal.body, "UI/Picture/trophy", Top(0, 14, 468, 338)), 1.04f);
    AddTerm(modal.body, "StageClearText", Top(0, 372, 550, 124), Ink(30));

    auto& popup = root.AddComponent<UIStageClear>();
    popup.m_btnClose = modal.close;
    // Two buttons of equal size stand at opposite corners: staying in blue, going on in green.
    popup.m_btnWait = AddTermButton(modal.body, Tone::Blue, "StageStay", BottomLeft(0, 6, 278, 100));
    popup.m_btnNext = AddTermButton(modal.body, Tone::Green, "StageNext", BottomRight(0, 6, 278, 100));
}

void BuildStageMap(Object& root) {
    const Modal modal = AddModal(root, "StageMapTitle", {648, 1016});
    auto& map = root.AddComponent<UIAllStageClear>();
    map.m_btnClose = modal.close;
    AddTerm(modal.body, "StageMapText", Top(0, 0, 580, 84), Ink(28));
    Ui::Image& sea = AddIcon(modal.body, "UI/Stage/sea", Bottom(0, 0, 600, 820));
    sea.GetElement().m_keepsSides = true;  // a map, whose islands lie on the route that its picture shows

    // Added to the root after the map's modal, so the confirmation lies over the map. It is a box
    // of its own, which lets the component show and hide the whole modal through one object.
    map.m_objConfirm = AddBox(root, "Confirm");
    const Modal confirm = AddModal(*map.m_objConfirm, "StageReplayTitle", {600, 660});
    // Has to exist before the island buttons are made below, because each of them adds its
    // likeness here.
    Object& pick = AddBox(confirm.body, "Pick", Top(0, 0, kIslandSize, kIslandSize));
    AddTerm(confirm.body, "StageReplayText", Top(0, 244, 530, 196), Ink(28));
    map.m_btnClose2 = confirm.close;
    map.m_btnWait = AddTermButton(confirm.body, Tone::Blue, "StageStay", BottomLeft(0, 6, 268, 100));
    map.m_btnNext = AddTermButton(confirm.body, Tone::Red, "StageReplay", BottomRight(0, 6, 268, 100));

    // These fields are separate, not a list, so a sixth island would need a field in the component
    // as well as a centre in the array.
    map.m_btnStage1 = AddIslandButton(sea, 1, pick);
    map.m_btnStage2 = AddIslandButton(sea, 2, pick);
    map.m_btnStage3 = AddIslandButton(sea, 3, pick);
    map.m_btnStage4 = AddIslandButton(sea, 4, pick);
    map.m_btnStage5 = AddIslandButton(sea, 5, pick);
}

}  // namespace Content
