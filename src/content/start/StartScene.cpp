/*
 * Puts together the first scene: the long-lived services, each on its own child of the scene, and
 * beside them an overlay with the title, the loading bar, the consent pop-up and a message box.
 * InitScene receives references to the parts it drives, and PageNotice receives the message box.
 * The pop-up and the box are built hidden and wait to be shown. Nothing here loads the next scene;
 * the stages are merely listed for GameSceneManager.
 */
#include "content/start/StartScene.h"

#include <fmt/format.h>

#include "content/Game.h"
#include "content/ui/Kit.h"
#include "content/ui/Notices.h"
#include "engine/input/Screen.h"
#include "engine/resources/Resources.h"
#include "foundation/storage/SettingManager.h"
#include "shell/scenes/GameSceneManager.h"
#include "shell/scenes/InitScene.h"
#include "shell/scenes/UIPolicyAndTermsPopup.h"
#include "shell/services/AdManager.h"
#include "shell/services/AnalyticsManager.h"
#include "shell/services/AppOpenAdController.h"
#include "shell/services/LocalPushManager.h"
#include "shell/services/PageNotice.h"
#include "shell/services/ShopManager.h"
#include "shell/ui/UICommon.h"

using namespace Engine;
using namespace Content::Kit;

namespace Content {
namespace {

/// Keeps an upright picture covering the screen in its own proportions; what is too much is cut off evenly.
class Backdrop final : public Ui::Widget {
private:
    // Takes the larger of the two growth factors, so that neither direction is left uncovered. On
    // a screen 1.5 times the reference width and 1.2 times its height, the picture grows by 1.5
    // and stands out by 0.3 reference heights, half of it above and half below.
    void Arrange() override {
        const Vec2 growth = Screen::Size() / Screen::kReferenceSize;
        GetElement().SetSize(Screen::kReferenceSize * std::max(growth.x, growth.y));
    }
};

void AddServices(Object& scene) {
    scene.AddChild("SettingManager").AddComponent<Game::SettingManager>();
    auto& scenes = scene.AddChild("GameSceneManager").AddComponent<Game::GameSceneManager>();
    // Pairs each number, from 1 on, with the name of its scene, as in 1 and "Stage1". The names
    // must match those under which the stage scenes are known.
    for (int stage = 1; stage <= kStageCount; ++stage) scenes.stages.push_back({stage, fmt::format("Stage{}", stage)});
    scene.AddChild("ShopManager").AddComponent<Game::ShopManager>();
    scene.AddChild("AdManager").AddComponent<AdManager>();
    scene.AddChild("AppOpenAdController").AddComponent<AppOpenAdController>();
    scene.AddChild("LocalPushManager").AddComponent<LocalPushManager>();
    scene.AddChild("AnalyticsManager").AddComponent<AnalyticsManager>();
}

void AddTitle(Object& screen) {
    // This size is just a start; the Backdrop replaces it when it arranges.
    AddIcon(screen, "UI/Picture/title", Sized(720, 1280)).GetObject().AddComponent<Backdrop>();

    Object& logo = AddBox(screen, "Logo", Top(0, 110, 680, 240));
    Pulse(logo, 1.02f);
    AddTerm(AddSlices(logo, "ribbon", Top(0, 128, 480, 96)), "TitleTagline", Fill(48, 6, 48, 24), Outlined(36));

    // The name is set four times over: a dark rim with its shadow, then plump letters with a darker lip.
    const auto addLayer = [&](float drop, Color color, float swell) {
        TextStyle style = Outlined(108, TextAlign::Center, color);
        // An outline in the letters' own colour makes them fatter instead of edging them.
        style.outlineColor = color;
        style.outlineWidth = swell;
        AddText(logo, "Fernhollow", Top(0, drop - 8, 680, 150), style);
    };
    // The order matters, as later layers cover earlier ones. The two layers with a drop of 0 share
    // a place, so the dark swell of 9 shows as an even rim around the pale swell of 3. The layers
    // dropped by 8 and 5 peep out below as shadow and lip.
    addLayer(8, kInk, 10);
    addLayer(0, kInk, 9);
    addLayer(5, Color::Hex(0x5cb845), 3);
    addLayer(0, Color::Hex(0xe9ffb8), 3);
}

/// A box and a text in a row. Returns the check mark.
Ui::Image& AddCheckLine(Node row, std::string term) {
    Ui::Image& box = AddTag(row, Left(18, 0, 54, 54));
    AddTerm(row, std::move(term), Fill(90, 8, 12, 8), Ink(28, TextAlign::Start));
    // At 62 the mark is larger than its box of 54, so it sticks out on purpose-made offsets of 5.
    return AddIcon(box, "UI/Icon/check", Center(5, 5, 62, 62));
}

// Refers to components that belong to the scene's objects, so it is meant to be used up at once
// while wiring the pop-up.
struct ConsentLine {
    Ui::Toggle& toggle;
    Ui::Button& link;
};

// The toggle sits on the whole card, which makes the text part of it. The link button is a sibling
// of the card, not a child, and so stays separate from the toggle.
ConsentLine AddConsentLine(Object& body, float top, std::string term) {
    Ui::Image& card = AddCard(body, TopLeft(0, top, 478, 92));
    auto& toggle = card.GetObject().AddComponent<Ui::Toggle>();
    toggle.m_checkmark = AddCheckLine(card, std::move(term)).GetObject();
    return {toggle, AddIconButton(body, Tone::Blue, "UI/Icon/document", TopRight(0, top + 2, 100, 88))};
}

UIPolicyAndTermsPopup& AddConsentPopup(Object& screen) {
    Object& root = AddBox(screen, "Consent");
    root.SetActive(false);
    const Modal modal = AddModal(root, "ConsentTitle", {640, 680});
    // Without the close button, the way out of the pop-up is an answer: Disagree or Agree.
    modal.close.GetObject().SetActive(false);
    Ui::Element::Of(modal.frame).SetAnchoredPosition({0, -110});  // clear of the title
    AddTerm(modal.body, "ConsentText", Top(0, 0, 570, 120), Ink(28));

    auto& popup = root.AddComponent<UIPolicyAndTermsPopup>();
    // The cards are 92 high, so tops at 134, 238 and 342 leave a gap of 12 between them. Keep that
    // step when adding a line.
    const ConsentLine privacy = AddConsentLine(modal.body, 134, "PrivacyPolicy");
    popup.togglePrivacyPolicy = privacy.toggle;
    popup.btnPrivacyPolicyLink = privacy.link;
    const ConsentLine terms = AddConsentLine(modal.body, 238, "TermsOfService");
    popup.toggleTermsOfService = terms.toggle;
    popup.btnTermsOfServiceLink = terms.link;

    Ui::Image& all = AddCard(modal.body, Top(0, 342, 592, 92), Color::Hex(0xe4f8d8));
    // A plain button, unlike the toggles above, has no check mark of its own. The pop-up therefore
    // gets the image as well and has to keep it in step.
    popup.btnAllAgree = MakeButton(all);
    popup.imgAllAgree = AddCheckLine(all, "AgreeToAll");

    popup.m_disagreeButton = AddTermButton(modal.body, Tone::Red, "Disagree", BottomLeft(0, 8, 240, 100));
    popup.m_agreeButton = AddTermButton(modal.body, Tone::Green, "Agree", BottomRight(0, 8, 334, 100));
    return popup;
}

}  // namespace

void BuildStartScene(Object& scene) {
    AddServices(scene);

    Object& screen = scene.AddChild("Interface");
    Ui::Layer::AddOverlay(screen);
    AddTitle(screen);

    auto& start = scene.AddChild("InitScene").AddComponent<InitScene>();
    start.m_textDescription = AddText(screen, "", Bottom(0, 132, 640, 70), Outlined(32));
    start.m_sceneLoadProgress = AddBar(screen, Bottom(0, 84, 480, 42));
    start.m_policyAndTermsPopup = AddConsentPopup(screen);
    start.m_marketURL = Resources::Setting("store_url");

    Object& messageBox = screen.AddChild("Canvas_massage");
    // Must come before the GetComponent below, since the object is bare until this call gives it
    // its UICommon.
    BuildMessageBox(messageBox);
    messageBox.SetActive(false);
    // PageNotice lives on an object of its own, so hiding the box does not switch it off.
    scene.AddChild("PageNotice").AddComponent<PageNotice>().m_messageBox = messageBox.GetComponent<UICommon>();
}

}  // namespace Content
