#pragma once

#include "shell/ui/UIPanel.h"

/// "Canvas_StageClear": offers the next stage.
class UIStageClear : public UIPanel {
public:
    ButtonRef m_btnClose, m_btnWait, m_btnNext;

    void OnClickClose() { Hide(); }
    void OnClickNext();

private:
    void OnCreate() override;
};

/// "Canvas_AllStageClear": a map from which any stage can be played again from its start.
class UIAllStageClear : public UIPanel {
public:
    ButtonRef m_btnClose, m_btnClose2;
    ButtonRef m_btnStage1, m_btnStage2, m_btnStage3, m_btnStage4, m_btnStage5;
    ObjectRef m_objConfirm;  ///< warns of the wipe, and holds the two buttons below
    ButtonRef m_btnWait, m_btnNext;

    void SelectStage(int stage);
    void OnStage1() { SelectStage(1); }
    void OnStage2() { SelectStage(2); }
    void OnStage3() { SelectStage(3); }
    void OnStage4() { SelectStage(4); }
    void OnStage5() { SelectStage(5); }

    void OnClose() { Hide(); }
    void OnWait() { Hide(); }
    /// Wipes the selected stage and loads it.
    void OnNext();

private:
    void OnCreate() override;
    void OnEnable() override { Shell::Show(m_objConfirm, false); }

    int m_selectStage = -1;
};
