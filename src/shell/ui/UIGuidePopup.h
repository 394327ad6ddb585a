#pragma once

#include "shell/ui/UIPanel.h"

namespace Game {
struct RefGuidePopup;
}

/// "Canvas_GuidePopup": a title, a text and an illustration.
class UIGuidePopup : public UIPanel {
public:
    Engine::Callback<> onClose;

    ButtonRef m_btnClose;
    LabelRef m_txtGuide, m_txtTitle;
    // Each illustration is named after the GuideAssetID that it is for.
    std::vector<ObjectRef> m_guideObjects;
    ObjectRef m_dinoGuideObjectRoot;
    std::vector<ObjectRef> m_dinoGuideObjects;  ///< below that root

    /// With a `target`, the camera visits it when the pop-up closes.
    void SetData(const Game::RefGuidePopup& refGuidePopup, Engine::Object* target, Engine::Callback<> close);
    void OnClickClose();

private:
    void OnCreate() override;

    ObjectRef m_camTarget;
};
