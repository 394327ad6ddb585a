/*
 * Shows the sound and haptic switches as the settings have them each time the panel is enabled,
 * and passes clicks on to the managers that do the work. A switch does not flip itself on a click:
 * its look follows the value that ChangeSound or ChangeHaptic hands back.
 */
#include "shell/ui/UISetting.h"

#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "foundation/data/Define.h"
#include "foundation/storage/SettingManager.h"
#include "park/economy/GameManager.h"
#include "shell/ui/PanelPopupManager.h"

using namespace Engine;
using namespace Shell;

namespace Game {
namespace {

const std::string& VideoChannel() {
    return Resources::Setting("video_channel_url");
}

}  // namespace

void UISetting::Toggle::SetToggle(bool active) const {
    // The image is optional. Without it, the text alone tells the state.
    if (m_image) m_image->m_color = active ? m_activeColor : m_inActiveColor;
    SetTerm(m_text, active ? m_activeText : m_inActiveText);
}

void UISetting::OnEnable() {
    const Setting& setting = SettingManager::Instance().Setting();
    m_soundToggle.SetToggle(setting.sound);
    m_hapticToggle.SetToggle(setting.haptic);
    SetText(m_textVersion, "Version " + std::string(Define::VERSION));
}

void UISetting::OnClickSoundToggle() {
    SettingManager::Instance().ChangeSound({this, [this](bool isOn) { m_soundToggle.SetToggle(isOn); }});
}

void UISetting::OnClickHapticToggle() {
    SettingManager::Instance().ChangeHaptic({this, [this](bool isOn) { m_hapticToggle.SetToggle(isOn); }});
}

void UISetting::OnClickLanguage() {
    PanelPopupManager::Instance().OpenPanel("Canvas_Language");
}

void UISetting::OnClickEscape() {
    GameManager::Instance().EmergencyEscape();
    Hide();
}

// Reads the same setting that OnClickYoutube opens, so asking here first keeps a button from being
// offered for an empty address.
bool UISetting::HasVideoChannel() {
    return !VideoChannel().empty();
}

void UISetting::OnClickYoutube() {
    Platform::OpenPage(VideoChannel());
}

void UISetting::OnClickPrivacyPolicy() {
    Platform::OpenPage(Define::GetPrivacyPolicyUrl());
}

void UISetting::OnClickTermsOfService() {
    Platform::OpenPage(Define::GetTermsOfServiceUrl());
}

}  // namespace Game
