/*
 * Fills the roots of the guide popup, message box, touch blocker, fever banner and network notice
 * with Kit pieces, then hands those pieces to the shell component that runs each panel. Control
 * afterwards lies with these components, which receive labels, buttons and objects through their
 * public fields; the fever banner has none and runs on its tweens alone. The guide and the message
 * box stand on AddModal, and the touch blocker on a bare dimmer. The other two add nothing that is
 * set to block the pointer.
 */
#include "content/ui/Notices.h"

#include <set>

#include "content/ui/Kit.h"
#include "foundation/data/CReferenceManager.h"
#include "shell/ui/PanelPopupManager.h"
#include "shell/ui/UICommon.h"
#include "shell/ui/UIGuidePopup.h"
#include "shell/ui/UINetworkConnectionPrompter.h"

using namespace Engine;
using namespace Content::Kit;

namespace Content {
namespace {

constexpr int kBelowPanels = 50;  ///< a sorting order

/// One for each picture in `folder` that the guides of that CageType name.
std::vector<ObjectRef> AddIllustrations(Node parent, int cageType, const std::string& folder, Spot spot) {
    // The set drops repeats, so guides that share a picture get one object between them. All the
    // pictures lie on the same spot, and a type without guides gives an empty list.
    std::set<std::string> names;
    for (const auto& [id, guide] : Game::CReferenceManager::Instance().GetRefGuidePopup()) {
        if (guide.CageType == cageType) names.insert(guide.GuideAssetID);
    }
    std::vector<ObjectRef> illustrations;
    for (const std::string& name : names) {
        Object& picture = AddIcon(parent, folder + name, spot).GetObject();
        picture.SetName(name);
        illustrations.push_back(picture);
    }
    return illustrations;
}

/// Leaves the ribbon off a message that has no title.
class OptionalRibbon final : public Component {
public:
    LabelRef m_title;

private:
    // Checked late in every frame, so text set earlier in the frame already counts. The component
    // sits on the panel's root because a hidden ribbon could not wake itself. The title's parent
    // is the ribbon that AddModal made.
    void OnLateUpdate() override { m_title->GetObject().Parent()->SetActive(!m_title->Text().empty()); }
};

Object& AddNetworkLine(Object& root, std::string term, Spot spot) {
    Ui::Image& bubble = AddSlices(root, "bubble", spot);
    PopIn(bubble);
    AddIcon(bubble, "UI/Icon/no_network", Left(18, 3, 72, 72));
    // The left inset clears the icon: 18 + 72 and a gap of 10.
    AddTerm(bubble, std::move(term), Fill(100, 8, 18, 14), Ink(26));
    return bubble.GetObject();
}

}  // namespace

void BuildGuidePopup(Object& root) {
    const Modal modal = AddModal(root, "", {640, 740});
    auto& popup = root.AddComponent<UIGuidePopup>();
    popup.m_txtTitle = modal.title;
    modal.close.onClick.Add(&popup, &UIGuidePopup::OnClickClose);

    const Spot picture = Top(0, 4, 576, 360);
    popup.m_guideObjects = AddIllustrations(modal.body, 0, "UI/Guide/", picture);
    // The second kind of guide has a scene of its own. Rays and pictures are children of the
    // stage, so switching the stage off hides them together; the rays come first to lie behind.
    Ui::Image& stage = AddIcon(modal.body, "UI/Guide/meadow", picture);
    AddRays(stage, Sized(350, 350));
    popup.m_dinoGuideObjectRoot = stage.GetObject();
    popup.m_dinoGuideObjects = AddIllustrations(stage, 1, "dinos/", Fill(50, 24, 50, 24));

    // The body is 638 high: the picture ends at 364, this text runs from 376 to 526, and the
    // button starts at 536.
    popup.m_txtGuide = AddText(modal.body, "", Top(0, 376, 570, 150), Ink(30));
    popup.m_btnClose = AddTermButton(modal.body, Tone::Green, "GotIt", Bottom(0, 6, 300, 96));
}

void BuildMessageBox(Object& root) {
    const Modal modal = AddModal(root, "", {600, 400});
    auto& box = root.AddComponent<UICommon>();
    box.textTitle = modal.title;
    box.btnClose = modal.close;
    root.AddComponent<OptionalRibbon>().m_title = modal.title;

    // The frame grows by the OK button when that is shown.
    auto& column = modal.frame.AddComponent<Ui::Layout>();
    column.m_padding = kModalInsets;
    column.m_spacing = Vec2(18);
    // With the button the height is 72 + 180 + 18 + 96 + 30 = 396, without it 282, whatever height
    // was given to AddModal.
    column.m_fitHeight = true;
    // The body, ribbon and close button keep their own places. This must run before the card and
    // the OK button are added, or the column would skip those too.
    for (Object* trim : modal.frame.Children()) Ui::Element::Of(*trim).m_ignoreLayout = true;
    Ui::Image& card = AddCard(column, Sized(552, 180));
    AddIcon(AddWell(card, Left(18, 2, 128, 128)), "UI/Icon/keeper", Fill(10));
    box.textMsg = AddText(card, "", Fill(160, 10, 16, 14), Ink(30));
    box.btnOk = AddTermButton(column, Tone::Green, "OK", Sized(280, 96));
}

void BuildTouchDefence(Object& root) {
    AddDimmer(root);
    // Spin ignores the time scale, so the spinner turns even while the game is paused.
    Spin(AddIcon(root, "UI/Icon/spinner", Sized(120, 120)), 1.2f);
    root.AddComponent<UILodingTouchDefence>();
}

void BuildFeverTime(Object& root) {
    Ui::Element::Of(root).Stretch();
    // Fever starts at any moment, and must not cover the display or a panel that is open.
    Object& underlay = AddBox(root, "Underlay");
    underlay.AddComponent<Ui::Layer>(Ui::Layer::Space::Overlay, kBelowPanels).m_overrideSorting = true;

    Object& glow = AddSlices(underlay, "glow", Fill(), Color::Hex(0xff8a2a)).GetObject();
    auto& flicker = glow.AddComponent<TweenPlayer>();
    flicker.m_playOnEnable = true;
    // The Group is added once, as the lambda is made, not at each play. The reference holds
    // because the glow owns both the Group and this player. Alpha runs from 0.45 to 0.9 and back
    // in one second.
    flicker.m_build = [&group = glow.AddComponent<Ui::Group>()](Object&) {
        return Tween::Value(&group, 0.45f, 0.9f, 0.5f, [&group](float alpha) { group.m_alpha = alpha; })
            .SetLoops(Tween::kForever, Tween::Loop::Yoyo);
    };

    Ui::Image& ribbon = AddSlices(underlay, "ribbon", Top(0, 252, 440, 96));
    Pulse(ribbon, 1.05f);
    AddTerm(ribbon, "FeverTime", Fill(76, 6, 76, 24), Outlined(38));
    AddIcon(ribbon, "UI/Icon/fever", Left(4, 18, 80, 80));
    AddIcon(ribbon, "UI/Icon/fever", Right(4, 18, 80, 80));
}

void BuildNetworkNotice(Object& root) {
    Ui::Element::Of(root).Stretch();
    auto& notice = root.AddComponent<UINetworkConnectionPrompter>();
    // Both lines are built here, and the prompter holds each one's object; a line pops in whenever
    // it is switched on.
    notice.m_floatingObject = AddNetworkLine(root, "NetworkNeeded", Center(0, 160, 490, 132));
    notice.m_fixedObject = AddNetworkLine(root, "NetworkLost", Bottom(0, 130, 480, 104));
}

}  // namespace Content
