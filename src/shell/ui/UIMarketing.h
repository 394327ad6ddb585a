#pragma once

#include "shell/ui/UIListPanel.h"

namespace Game {
struct RefMarketingList;
}

/// "Canvas_MKT": the stage's marketing skills, in cells of UIMarketingSlot. Finished ones sink to the end.
class UIMarketing : public UIListPanel {
public:
    int GetNumberOfCells(Engine::Ui::RecyclingList&) override { return int(uiMarketingList.size()); }
    Engine::Ui::ListCell* GetCellView(Engine::Ui::RecyclingList& scroller, int dataIndex, int cellIndex) override;

private:
    void LoadRows() override;
    void Sort() override;

    std::vector<const Game::RefMarketingList*> uiMarketingList;
};
