/*
 * Listens for the platform's report of a page that did not open and answers with one fixed notice,
 * in the scene's own message box or else the panel service's.
 */
#include "shell/services/PageNotice.h"

#include "engine/platform/Platform.h"
#include "shell/ui/PanelPopupManager.h"
#include "shell/ui/UICommon.h"

using namespace Engine;

void PageNotice::OnCreate() {
    Platform::PagesNotOpened().Add(this, [this](const std::string&) { Tell(); });
}

void PageNotice::Tell() {
    constexpr const char* kMessage = "PageNotOpened";
    if (!m_messageBox) return PanelPopupManager::Instance().OpenCommonPopup(kMessage);
    m_messageBox->SetData("Notice", kMessage, {}, {}, "OK");
    m_messageBox->GetObject().SetActive(true);
}
