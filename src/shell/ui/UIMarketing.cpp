/*
 * Lists the marketing skills that belong to the current stage, with unfinished ones before
 * finished ones.
 */
#include "shell/ui/UIMarketing.h"

#include "foundation/data/CReferenceManager.h"
#include "park/economy/GameManager.h"
#include "shell/ui/UIMarketingSlot.h"

using namespace Engine;
using namespace Game;

void UIMarketing::LoadRows() {
    uiMarketingList = CReferenceManager::Instance().GetRefMarketingList().Where(
        [](const RefMarketingList& row) { return ListsStage(row.OpenStage, GameManager::Instance().Stage()); });
}

void UIMarketing::Sort() {
    std::ranges::stable_sort(uiMarketingList, {}, &RefMarketingList::Order);
    // Runs after the sort and is stable, so both groups stay in Order. With three level rows, a
    // skill saved at level 3 moves to the back and one at 2 stays in front; a skill without level
    // rows counts as unfinished.
    std::ranges::stable_partition(uiMarketingList, [](const RefMarketingList* skill) {
        const auto* levels = CReferenceManager::Instance().FindRefMarketingSkillInfo(skill->MarketingSkillInfoID);
        return !levels || UIMarketingSlot::SavedLevel(*skill) != std::ssize(*levels);
    });
}

Ui::ListCell* UIMarketing::GetCellView(Ui::RecyclingList& scroller, int dataIndex, int /*cellIndex*/) {
    auto& cell = scroller.GetCellView<UIMarketingSlot>(uiSlot);
    cell.SetData(uiMarketingList.at(dataIndex));
    return &cell;
}
