#include "content/ui/StagePanels.h"

#include <fmt/format.h>

#include "content/ui/Kit.h"
#include "shell/ui/UIStageClear.h"

using namespace Engine;
using namespace Content::Kit;

namespace Content {
namespace {

/// `centre` is measured from the top left of the sea's picture, along the route that it shows.
Ui::Button& AddIsland(Node sea, int stage, Vec2 centre) {
    constexpr float kSide = 210;
    Object& island = AddBox(sea, "Island", TopLeft(centre.x - kSide / 2, centre.y - kSide / 2, kSide, kSide));
    AddIcon(island, fmt::format("UI/Stage/stage_{}", stage), Fill());
    Ui::Image& plate = AddTag(island, Bottom(10, -20, 200, 46));
    AddTerm(plate, fmt::format("StageName_{}", stage), Fill(34, 0, 12, 2), Ink(26));
    AddText(AddIcon(plate, "UI/Icon/star", Left(-26, 3, 64, 64)), std::to_string(stage), Center(0, -3, 40, 36),
            Outlined(24));
    return MakeButton(island);
}

}  // namespace

void BuildStageClear(Object& root) {
    const Modal modal = AddModal(root, "StageClearTitle", {620, 720});
    AddRays(modal.body, Top(0, -10, 390, 390)).m_color = kAmber;
    Pulse(AddIcon(modal.body, "UI/Picture/trophy", Top(0, 14, 468, 338)), 1.04f);
    AddTerm(modal.body, "StageClearText", Top(0, 372, 550, 124), Ink(30));

    auto& popup = root.AddComponent<UIStageClear>();
    popup.m_btnClose = modal.close;
    popup.m_btnWait = AddTermButton(modal.body, Tone::Blue, "StageStay", BottomLeft(0, 6, 278, 100));
    popup.m_btnNext = AddTermButton(modal.body, Tone::Green, "StageNext", BottomRight(0, 6, 278, 100));
}

void BuildStageMap(Object& root) {
    const Modal modal = AddModal(root, "StageMapTitle", {648, 1016});
    auto& map = root.AddComponent<UIAllStageClear>();
    map.m_btnClose = modal.close;
    AddTerm(modal.body, "StageMapText", Top(0, 0, 580, 84), Ink(28));
    Ui::Image& sea = AddIcon(modal.body, "UI/Stage/sea", Bottom(0, 0, 600, 820));
    map.m_btnStage1 = AddIsland(sea, 1, {150, 680});
    map.m_btnStage2 = AddIsland(sea, 2, {450, 545});
    map.m_btnStage3 = AddIsland(sea, 3, {150, 405});
    map.m_btnStage4 = AddIsland(sea, 4, {450, 265});
    map.m_btnStage5 = AddIsland(sea, 5, {150, 125});

    map.m_objConfirm = AddBox(root, "Confirm");
    const Modal confirm = AddModal(*map.m_objConfirm, "StageReplayTitle", {600, 600});
    AddIcon(confirm.body, "UI/Icon/map", Top(0, 6, 150, 150));
    AddTerm(confirm.body, "StageReplayText", Top(0, 166, 530, 210), Ink(28));
    map.m_btnClose2 = confirm.close;
    map.m_btnWait = AddTermButton(confirm.body, Tone::Blue, "StageStay", BottomLeft(0, 6, 268, 100));
    map.m_btnNext = AddTermButton(confirm.body, Tone::Red, "StageReplay", BottomRight(0, 6, 268, 100));
}

}  // namespace Content
