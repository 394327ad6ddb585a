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

/// One for each picture in `folder` that the guides of that CageType name.
std::vector<ObjectRef> AddIllustrations(Node parent, int cageType, const std::string& folder, Spot spot) {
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
    void OnLateUpdate() override { m_title->GetObject().Parent()->SetActive(!m_title->Text().empty()); }
};

Object& AddNetworkLine(Object& root, std::string term, Spot spot) {
    Ui::Image& bubble = AddSlices(root, "bubble", spot);
    PopIn(bubble);
    AddIcon(bubble, "UI/Icon/no_network", Left(18, 3, 72, 72));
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
    Ui::Image& stage = AddWell(modal.body, picture, Color::Hex(0xa9dff3));
    AddRays(stage, Sized(360, 360));
    AddWell(stage, Bottom(0, 0, 576, 80), Color::Hex(0x9bd765));
    popup.m_dinoGuideObjectRoot = stage.GetObject();
    popup.m_dinoGuideObjects = AddIllustrations(stage, 1, "dinos/", Fill(50, 24, 50, 24));

    popup.m_txtGuide = AddText(modal.body, "", Top(0, 376, 570, 150), Ink(30));
    popup.m_btnClose = AddTermButton(modal.body, Tone::Green, "GotIt", Bottom(0, 6, 300, 96));
}

void BuildMessageBox(Object& root) {
    const Modal modal = AddModal(root, "", {600, 400});
    auto& box = root.AddComponent<UICommon>();
    box.textTitle = modal.title;
    box.btnClose = modal.close;
    root.AddComponent<OptionalRibbon>().m_title = modal.title;

    Ui::Layout& column = AddColumn(modal.body, Fill(), 14);
    box.textMsg = AddText(column, "", Sized(530, 170), Ink(32));
    box.btnOk = AddTermButton(column, Tone::Green, "OK", Sized(280, 96));
}

void BuildTouchDefence(Object& root) {
    AddDimmer(root);
    Spin(AddIcon(root, "UI/Icon/spinner", Sized(120, 120)), 1.2f);
    root.AddComponent<UILodingTouchDefence>();
}

void BuildFeverTime(Object& root) {
    Ui::Element::Of(root).Stretch();
    Object& glow = AddSlices(root, "glow", Fill(), Color::Hex(0xff8a2a)).GetObject();
    auto& flicker = glow.AddComponent<TweenPlayer>();
    flicker.m_playOnEnable = true;
    flicker.m_build = [&group = glow.AddComponent<Ui::Group>()](Object&) {
        return Tween::Value(&group, 0.45f, 0.9f, 0.5f, [&group](float alpha) { group.m_alpha = alpha; })
            .SetLoops(Tween::kForever, Tween::Loop::Yoyo);
    };

    Ui::Image& ribbon = AddSlices(root, "ribbon", Top(0, 252, 440, 96));
    Pulse(ribbon, 1.05f);
    AddTerm(ribbon, "FeverTime", Fill(76, 6, 76, 24), Outlined(38));
    AddIcon(ribbon, "UI/Icon/fever", Left(4, 18, 80, 80));
    AddIcon(ribbon, "UI/Icon/fever", Right(4, 18, 80, 80));
}

void BuildNetworkNotice(Object& root) {
    Ui::Element::Of(root).Stretch();
    auto& notice = root.AddComponent<UINetworkConnectionPrompter>();
    notice.m_floatingObject = AddNetworkLine(root, "NetworkNeeded", Center(0, 160, 580, 124));
    notice.m_fixedObject = AddNetworkLine(root, "NetworkLost", Bottom(0, 130, 480, 104));
}

}  // namespace Content
