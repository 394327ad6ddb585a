/*
 * Pairs language buttons with names by position alone, so the click handler needs no other link
 * between a button and its language.
 */
#pragma once

#include "shell/ui/UIPanel.h"

/// "Canvas_Language". The builder binds the close button to OnClickClose.
class UILanguage : public UIPanel {
public:
    std::vector<ButtonRef> m_buttons;  ///< in the order of m_languageList
    // Each entry goes to Localization::SetLanguage as it stands, so its spelling is data and more
    // than a caption. Button 0 selects "English" and button 19 "Swahili"; a name added or moved
    // needs the same change in m_buttons, or the buttons after it select a neighbour's language.
    std::vector<std::string> m_languageList{"English",
                                            "Korean",
                                            "Japanese",
                                            "Spanish",
                                            "Latin Spanish [es-US]",
                                            "Portuguese (Portugal)",
                                            "Portuguese (Brazil)",
                                            "Thai",
                                            "Indonesian",
                                            "Vietnamese",
                                            "Malay",
                                            "Hindi",
                                            "Arabic",
                                            "Chinese (Simplified)",
                                            "Chinese (Traditional)",
                                            "Russian",
                                            "German",
                                            "Italian",
                                            "French",
                                            "Swahili"};

    void OnClickLanguage(const Engine::Ui::Button* button);
    void OnClickClose() { Hide(); }

private:
    void OnCreate() override;
};
