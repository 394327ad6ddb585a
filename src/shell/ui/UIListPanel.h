#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/RecyclingList.h"
#include "shell/ui/UIPanel.h"

/// Base of an office's panel: the wallet above a list of things to buy.
class UIListPanel : public UIPanel, public Engine::Ui::ListDataSource {
public:
    Engine::Ref<Engine::Ui::RecyclingList> myScroller;
    Engine::Template uiSlot;  ///< a cell, with the panel's kind of slot on its root
    ButtonRef btnClose;
    LabelRef textMoney, textDiamond;
    float m_cellViewSize = 270;  ///< pixels

    /// Sorts the rows and fills the cells again, where the list stands.
    void Refresh();

    float GetCellViewSize(Engine::Ui::RecyclingList&, int) override { return m_cellViewSize; }

protected:
    virtual void LoadRows() = 0;
    virtual void Sort() = 0;
    virtual void OnClickClose() { HideAndResumeTour(); }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override { Refresh(); }
};
