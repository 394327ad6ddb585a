#pragma once

#include "shell/ui/UIPanel.h"

/// Asks for consent to the privacy policy and the terms of service. It binds its buttons and both boxes.
class UIPolicyAndTermsPopup : public UIPanel {
public:
    Engine::Callback<> onAgree;

    ButtonRef m_agreeButton, m_disagreeButton, btnPrivacyPolicyLink, btnTermsOfServiceLink, btnAllAgree;
    Engine::Ref<Engine::Ui::Toggle> togglePrivacyPolicy, toggleTermsOfService;
    ImageRef imgAllAgree;  ///< the check mark, on a child of btnAllAgree

    void OnTogglePrivacyPolicy(bool isOn);
    void OnToggleTermsOfService(bool isOn);

private:
    void OnCreate() override;

    bool AreBothOn() const;
    void SetBoth(bool isOn);
    void CheckAgreement();
    void OnClickAgree();
};
