/*
 * Keeps the agree button usable only while both boxes are on. A change of a box, by hand or
 * through SetBoth, passes through its toggle handler into CheckAgreement, which updates the button
 * and the check mark. Agreeing runs onAgree and hides the panel; disagreeing quits.
 */
#include "shell/scenes/UIPolicyAndTermsPopup.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "engine/platform/Platform.h"
#include "foundation/data/Define.h"

using namespace Engine;
using namespace Shell;

void UIPolicyAndTermsPopup::OnCreate() {
    Bind(m_agreeButton, {this, &UIPolicyAndTermsPopup::OnClickAgree});
    Bind(m_disagreeButton, {this, [] { Runtime::Current().RequestQuit(); }});
    Bind(btnPrivacyPolicyLink, {this, [] { Platform::OpenPage(Define::GetPrivacyPolicyUrl()); }});
    Bind(btnTermsOfServiceLink, {this, [] { Platform::OpenPage(Define::GetTermsOfServiceUrl()); }});
    // With one box on and one off AreBothOn is false, so a click turns both on; only from both on
    // does it turn both off.
    Bind(btnAllAgree, {this, [this] { SetBoth(!AreBothOn()); }});
    togglePrivacyPolicy->onValueChanged.Add(this, &UIPolicyAndTermsPopup::OnTogglePrivacyPolicy);
    toggleTermsOfService->onValueChanged.Add(this, &UIPolicyAndTermsPopup::OnToggleTermsOfService);
    SetBoth(false);
}

void UIPolicyAndTermsPopup::OnTogglePrivacyPolicy(bool isOn) {
    togglePrivacyPolicy->SetOn(isOn);
    CheckAgreement();
}

void UIPolicyAndTermsPopup::OnToggleTermsOfService(bool isOn) {
    toggleTermsOfService->SetOn(isOn);
    CheckAgreement();
}

bool UIPolicyAndTermsPopup::AreBothOn() const {
    return togglePrivacyPolicy->IsOn() && toggleTermsOfService->IsOn();
}

void UIPolicyAndTermsPopup::SetBoth(bool isOn) {
    OnTogglePrivacyPolicy(isOn);
    OnToggleTermsOfService(isOn);
}

void UIPolicyAndTermsPopup::CheckAgreement() {
    SetUsable(m_agreeButton, AreBothOn());
    Show(imgAllAgree, AreBothOn());
}

void UIPolicyAndTermsPopup::OnClickAgree() {
    // onAgree is emptied before it runs, so an assigned callback is called once at most.
    std::exchange(onAgree, {})();
    Hide();
}
