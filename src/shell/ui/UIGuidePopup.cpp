/*
 * Shows a guide's title, text and illustration, and on closing sends the camera to an optional
 * target. CageType chooses the set of illustrations, and GuideAssetID the one within it.
 */
#include "shell/ui/UIGuidePopup.h"

#include "foundation/data/RefRecords.h"
#include "park/world/CameraManager.h"

using namespace Engine;
using namespace Shell;

namespace {

// The sets of illustrations, as CageType numbers them.
constexpr int kGeneral = 0;
constexpr int kDinosaurs = 1;

void ShowOnly(const std::vector<ObjectRef>& illustrations, const std::string& name) {
    // Names have to match exactly; when none does, the whole set is hidden.
    for (Object* illustration : illustrations) illustration->SetActive(illustration->Name() == name);
}

}  // namespace

void UIGuidePopup::OnCreate() {
    Bind(m_btnClose, {this, &UIGuidePopup::OnClickClose});
}

void UIGuidePopup::SetData(const Game::RefGuidePopup& refGuidePopup, Object* target, Callback<> close) {
    SetTerm(m_txtGuide, refGuidePopup.GuideTextLocalKey);
    SetTerm(m_txtTitle, refGuidePopup.GuideNameLocalKey);
    m_camTarget = target;
    onClose = std::move(close);

    if (refGuidePopup.CageType == kDinosaurs) {
        // The general illustrations are hidden one by one, while the dinosaur ones are hidden
        // together through their root.
        for (Object* illustration : m_guideObjects) Show(illustration, false);
        Show(m_dinoGuideObjectRoot, true);
        ShowOnly(m_dinoGuideObjects, refGuidePopup.GuideAssetID);
    } else if (refGuidePopup.CageType == kGeneral) {
        Show(m_dinoGuideObjectRoot, false);
        ShowOnly(m_guideObjects, refGuidePopup.GuideAssetID);
    }
}

void UIGuidePopup::OnClickClose() {
    Hide();
    if (m_camTarget) CameraManager::Instance().StartFocusSequenceWithTempObjects({m_camTarget}, 0);
    // Runs after Hide, so that a callback which opens this pop-up again does not have it hidden
    // straight away.
    onClose();
}
