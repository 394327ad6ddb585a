#pragma once

#include "shell/ui/UIListPanel.h"

namespace Game {
struct RefWorker;
}

/// "Canvas_Worker": the stage's workers, in cells of UIWorkerSlot. Those hired set out when it closes.
class UIWorker : public UIListPanel {
public:
    int GetNumberOfCells(Engine::Ui::RecyclingList&) override { return int(uIWorkerDatas.size()); }
    Engine::Ui::ListCell* GetCellView(Engine::Ui::RecyclingList& scroller, int dataIndex, int cellIndex) override;

private:
    void LoadRows() override;
    void Sort() override;
    void OnClickClose() override;

    std::vector<const Game::RefWorker*> uIWorkerDatas;
};
