/*
 * Registers the game's panel templates and builds the interface objects of a stage.
 * BuildStageInterface adds an overlay with the joystick and a box for panels, then places the
 * managers beside the overlay as children of the scene. Panels are registered here by name and are
 * not built, so RegisterPanels must have run before a panel can be found under its path. The input
 * channel passes through to the joystick, and the caller gets the joystick back to connect it
 * further.
 */
#include "content/ui/StageInterface.h"

#include "content/ui/Display.h"
#include "content/ui/Kit.h"
#include "content/ui/Notices.h"
#include "content/ui/ParkPanels.h"
#include "content/ui/RewardPopups.h"
#include "content/ui/SettingsPanels.h"
#include "engine/resources/Resources.h"
#include "shell/services/AdInterstitialHandler.h"
#include "shell/services/PageNotice.h"
#include "shell/ui/AudioManager.h"
#include "shell/ui/NetworkConditionChecker.h"
#include "shell/ui/PanelPopupManager.h"
#include "shell/ui/PanelTemplateManager.h"
#include "shell/ui/UIRewardAnimationManager.h"

using namespace Engine;
using namespace Content::Kit;
using Wrenfield::StackyardEngine::Actors::InputChannel;
using Wrenfield::StackyardEngine::Actors::UIJoystick;

namespace Content {
namespace {

// The knob is a child of the base, so it moves and fades with it. The opacity group sits on the
// base and not on the whole area, which holds nothing else to draw.
UIJoystick& AddJoystick(Object& overlay, std::shared_ptr<InputChannel> channel) {
    Object& area = AddBox(overlay, "Joystick");
    Ui::Element::Of(area).m_keepsSides = true;  // it stands where the thumb comes down
    Ui::Image& base = AddIcon(area, "UI/Kit/joystick_base", Sized(220, 220));
    AddIcon(base, "UI/Kit/joystick_knob", Sized(100, 100));

    auto& joystick = area.AddComponent<UIJoystick>();
    joystick._background = base.GetObject().AddComponent<Ui::Group>();
    // The joystick takes over this share of the channel. The caller keeps the channel only if it
    // passed in a copy of the pointer.
    joystick.inputChannel = std::move(channel);
    joystick._pressedOpacity = 0.85f;
    joystick._maxRange = 70;
    return joystick;
}

// Sounds are set up in two ways. Five get a source of their own on this object, and the rest are
// stored as clips without a source.
void AddSounds(Object& object) {
    // Adds another source at each call and returns a reference to it, so five calls leave five
    // sources on the one object.
    const auto source = [&](std::string clip) -> SoundSource& {
        auto& added = object.AddComponent<SoundSource>();
        added.m_clip = {std::move(clip)};
        return added;
    };
    auto& audio = object.AddComponent<AudioManager>();
    audio.m_asMusic = source("music");
    // Only the music repeats. The other sources keep the default.
    audio.m_asMusic->m_loop = true;
    audio.m_asButtonClick = source("button_click");
    audio.m_asItemStack = source("item_stack");
    audio.m_asItemDown = source("item_down");
    audio.m_asOneShot = source("");
    audio.m_clipPopupClose = {"popup_close"};
    audio.m_clipStarpassLevelUp = {"starpass_level_up"};
    audio.m_clipStandOpen = {"stand_open"};
    audio.m_clipPenUnlock = {"pen_unlock"};
    audio.m_clipMoneyPickup = {"money_pickup"};
    audio.m_clipDropMoney = {"drop_money"};
    audio.m_clipMoveFood = {"move_food"};
    audio.m_clipOfficeLevelUp = {"office_level_up"};
}

// Returns a template that builds the icon when it is used. The lambda captures the picture's name
// by value, because it outlives this call and the argument is usually a temporary string.
Template FlyingIcon(const std::string& picture) {
    return {"Flying icon", [picture](Object& icon) {
                Ui::Element::Of(icon).SetSize({64, 64}).m_keepsSides = true;  // it flies between screen positions
                AddIcon(icon, picture, Fill());
            }};
}

// Gives the reward manager a template for each kind of icon, so that it can make as many as a
// flight needs. The event kind uses the gift's picture.
void AddRewardFlights(Object& object) {
    auto& flights = object.AddComponent<UIRewardAnimationManager>();
    flights.m_rectStar = FlyingIcon("UI/Icon/star");
    flights.m_rectGold = FlyingIcon("UI/Icon/coin");
    flights.m_rectDiamond = FlyingIcon("UI/Icon/diamond");
    flights.m_rectEvent = FlyingIcon("UI/Icon/gift");
}

}  // namespace

void RegisterPanels() {
    // The names are lookup keys and must be kept as spelled, "Canvas_massage" included: a
    // corrected spelling would register a path that existing requests do not ask for.
    const std::pair<std::string, void (*)(Object&)> panels[] = {
        {"Canvas_Ingame", BuildDisplay},
        {"Canvas_SettingPopup", BuildSettings},
        {"Canvas_Language", BuildLanguages},
        {"Canvas_Level_Up", BuildLevelUp},
        {"Canvas_OfflinePopup", BuildOfflineReward},
        {"Canvas_Rest", BuildRestGift},
        {"Canvas_Review", BuildReview},
        {"Canvas_GuidePopup", BuildGuidePopup},
        {"Canvas_massage", BuildMessageBox},
        {"Canvas_ProgressBar", BuildTouchDefence},
        {"Canvas_FeverTime", BuildFeverTime},
        {"Canvas_NetConnectPrompter", BuildNetworkNotice},
    };
    // "Canvas_Rest" becomes "Panels/Canvas_Rest". The panels of the park are registered by the
    // call that follows, so one call to this function covers both tables.
    for (const auto& [name, build] : panels) Resources::RegisterTemplate("Panels/" + name, {name, build});
    RegisterParkPanels();
}

StageInterface BuildStageInterface(Object& scene, std::shared_ptr<InputChannel> channel) {
    Object& overlay = scene.AddChild("Interface");
    Ui::Layer::AddOverlay(overlay);
    // The joystick enters the overlay before the "Panels" box, so panels come after it among the
    // overlay's children and lie above it.
    UIJoystick& joystick = AddJoystick(overlay, std::move(channel));

    // The box handed over here is where the manager puts the popups it makes. It belongs to the
    // overlay, while the manager itself hangs from the scene.
    scene.AddChild("PanelTemplateManager").AddComponent<PanelTemplateManager>().popupParent = AddBox(overlay, "Panels");
    scene.AddChild("PanelPopupManager").AddComponent<PanelPopupManager>();
    scene.AddChild("NetworkConditionChecker").AddComponent<NetworkConditionChecker>();
    scene.AddChild("AdInterstitialHandler").AddComponent<AdInterstitialHandler>();
    scene.AddChild("PageNotice").AddComponent<PageNotice>();
    AddRewardFlights(scene.AddChild("UIRewardAnimationManager"));
    AddSounds(scene.AddChild("AudioManager"));
    // The pointer does not own the joystick, which lives and dies with the scene's objects.
    return {&joystick};
}

}  // namespace Content
