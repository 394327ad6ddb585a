#include "shell/services/PageNotice.h"

#include "engine/localization/Localization.h"
#include "engine/platform/Platform.h"
#include "shell/ui/PanelPopupManager.h"
#include "shell/ui/UICommon.h"

using namespace Engine;

void PageNotice::OnCreate() {
    Platform::PagesNotOpened().Add(this, [this](const std::string&) { Tell(); });
}

void PageNotice::Tell() {
    const std::string message = Localization::Translate("PageNotOpened");
    if (!m_messageBox) return PanelPopupManager::Instance().OpenCommonPopup(message);
    m_messageBox->SetData(Localization::Translate("Notice"), message, {}, {}, Localization::Translate("OK"));
    m_messageBox->GetObject().SetActive(true);
}
