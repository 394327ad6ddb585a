#pragma once

#include "shell/ui/UIPanel.h"

/// The message box, "Canvas_massage".
class UICommon : public UIPanel {
public:
    Engine::Callback<> onClose;  ///< after the box has hidden
    Engine::Callback<> onOk;     ///< runs once, and leaves the box open

    ButtonRef btnClose;
    ButtonRef btnOk;  ///< with a label below it
    LabelRef textTitle, textMsg;

    /// Each text is a term, whose translation follows a change of language; an empty one shows nothing.
    void SetData(const std::string& title, const std::string& msg, Engine::Callback<> close, Engine::Callback<> ok,
                 const std::string& textOk);
    void SetButtonText(const std::string& textOk);

private:
    void OnCreate() override;

    void OnClickClose();
};
