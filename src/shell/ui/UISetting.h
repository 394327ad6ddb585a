#pragma once

#include "shell/ui/UIPanel.h"

namespace Game {

/// "Canvas_SettingPopup". The builder binds its buttons to the OnClick handlers.
class UISetting : public UIPanel {
public:
    /// How one switch looks.
    struct Toggle {
        ImageRef m_image;
        LabelRef m_text;
        Engine::Color m_activeColor, m_inActiveColor;
        std::string m_activeText, m_inActiveText;  ///< terms

        void SetToggle(bool active) const;
    };

    Toggle m_soundToggle, m_hapticToggle;
    LabelRef m_textVersion;

    /// Without one, leave its button out.
    static bool HasVideoChannel();

    void OnClickSoundToggle();
    void OnClickHapticToggle();
    void OnClickLanguage();
    /// Frees a keeper who is stuck.
    void OnClickEscape();
    void OnClickYoutube();
    void OnClickPrivacyPolicy();
    void OnClickTermsOfService();
    void OnClickClose() { Hide(); }

private:
    void OnEnable() override;
};

}  // namespace Game
