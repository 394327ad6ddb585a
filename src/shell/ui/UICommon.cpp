/*
 * Fills the message box and runs the caller's callbacks from its two buttons.
 */
#include "shell/ui/UICommon.h"

#include <utility>

using namespace Engine;
using namespace Shell;

void UICommon::OnCreate() {
    Bind(btnClose, {this, &UICommon::OnClickClose});
    // Emptied before the call and not after it, so that a callback which calls SetData for a next
    // question keeps its new onOk.
    Bind(btnOk, {this, [this] { std::exchange(onOk, {})(); }});
}

void UICommon::OnClickClose() {
    Hide();
    onClose();
}

void UICommon::SetData(const std::string& title, const std::string& msg, Callback<> close, Callback<> ok,
                       const std::string& textOk) {
    SetTerm(textTitle, title);
    SetTerm(textMsg, msg);
    onClose = std::move(close);
    onOk = std::move(ok);
    Show(btnOk, bool(onOk));
    SetButtonText(textOk);
}

void UICommon::SetButtonText(const std::string& textOk) {
    if (btnOk) SetTerm(btnOk->GetObject().GetComponentInChildren<Ui::Label>(Search::IncludeInactive), textOk);
}
