/*
 * Turns a clicked button into its position in m_buttons and sets the language at that position; a
 * click that matches no listed name leaves the panel open.
 */
#include "shell/ui/UILanguage.h"

#include "engine/localization/Localization.h"

using namespace Engine;

void UILanguage::OnCreate() {
    for (const ButtonRef& button : m_buttons) Shell::Bind(button, {this, [this, button] { OnClickLanguage(button); }});
}

void UILanguage::OnClickLanguage(const Ui::Button* button) {
    const auto found = std::ranges::find(m_buttons, button, &ButtonRef::Get);
    const auto index = found - m_buttons.begin();
    if (found == m_buttons.end() || index >= std::ssize(m_languageList)) return;
    Localization::SetLanguage(m_languageList[index]);
    Hide();
}
