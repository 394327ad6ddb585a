#pragma once

#include "shell/ui/UIPanel.h"

class Pen;

/// "Canvas_CageUpgrade": makes a pen premium, for diamonds or an advertisement.
class UICageUpgrade : public UIPanel {
public:
    ButtonRef btnClose, btnDiamond, btnAD;
    LabelRef textDiamond;

    /// Without a pen it closes.
    void SetData(Engine::Ref<Pen> pen, int diamondCost);

private:
    void OnCreate() override;

    void OnClickDiamond();
    void OnAdCompleted();

    int m_diamondCost = 3;
    Engine::Ref<Pen> m_pen;
};
