#pragma once

#include "shell/ui/UIPanel.h"

namespace Game {

struct RefTriggerBuffList;

/// "Canvas_BustPopup": a boost on offer. The builder binds the close button to OnClickClose.
class UIBoost : public UIPanel {
public:
    Engine::Callback<> onApplyBoost;

    // One picture and one button are shown at a time.
    ImageRef m_imageCurrency, m_imageDiamond, m_imageSpeed, m_imagePickup, m_imageWorkerSpeed, m_imageWorkerPickup,
        m_imageGuestSpeed;
    ButtonRef m_buttonGold, m_buttonDia, m_buttonAd;
    LabelRef m_textTitle, m_textDesc;
    LabelRef m_textDiamond, m_textCurrency;  ///< the prices

    void SetBoostType(const RefTriggerBuffList& refTriggerBuff);

    void OnClickGold() { Buy(false); }
    void OnClickDia() { Buy(false); }
    void OnClickAd();
    void OnAdCompleted() { Buy(true); }
    void OnClickClose();

private:
    void OnCreate() override;

    void Buy(bool watchedAd);

    const RefTriggerBuffList* m_refTriggerBuff = nullptr;
};

}  // namespace Game
