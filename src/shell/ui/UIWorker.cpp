/*
 * Supplies the staff list with the workers offered in the current stage, one recycled cell for
 * each.
 */
#include "shell/ui/UIWorker.h"

#include "foundation/data/CReferenceManager.h"
#include "park/economy/GameManager.h"
#include "shell/ui/UIWorkerSlot.h"
#include "visitors/staff/WorkerManager.h"

using namespace Engine;
using namespace Game;

void UIWorker::LoadRows() {
    uIWorkerDatas = CReferenceManager::Instance().GetRefWorker().Where(
        [](const RefWorker& row) { return ListsStage(row.OpenStage, GameManager::Instance().Stage()); });
}

void UIWorker::Sort() {
    // Stable, so workers with equal Order keep their order in the table.
    std::ranges::stable_sort(uIWorkerDatas, {}, &RefWorker::Order);
}

Ui::ListCell* UIWorker::GetCellView(Ui::RecyclingList& scroller, int dataIndex, int /*cellIndex*/) {
    auto& cell = scroller.GetCellView<UIWorkerSlot>(uiSlot);
    // A recycled cell may still show another worker, so it is filled on each request.
    cell.SetData(uIWorkerDatas.at(dataIndex));
    return &cell;
}

void UIWorker::OnClickClose() {
    // Unlocked workers are activated on closing, before the base class handles the close.
    WorkerManager::Instance().ActiveUnlockedWorker();
    UIListPanel::OnClickClose();
}
