/*
 * Builds the display that lies over the park and hands its parts to UIIngame. BuildDisplay creates
 * that component first, because each of the Add functions below fills some of its fields with the
 * widgets it makes. Texts are left empty and several buttons hidden, to be filled and shown while
 * the game runs. The office buttons are the exception: an OfficeShortcut for each one watches the
 * park and switches it by itself.
 */
#include "content/ui/Display.h"

#include "content/ui/Kit.h"
#include "engine/scene/Scenes.h"
#include "park/world/OfficeTriggerArea.h"
#include "shell/ui/UIActiveBoostInfo.h"
#include "shell/ui/UIIngame.h"
#include "shell/ui/UITriggerGuideText.h"

using namespace Engine;
using namespace Content::Kit;
using Game::UIIngame;

namespace Content {
namespace {

constexpr float kMargin = 12;
constexpr float kButtonSide = 88;
// As many chips as there are looks in AddBoostChip, so each kind of boost can have one at the same
// time.
constexpr int kBoostChipCount = 5;

/// Shows an office's button from the moment that the office stands in the park.
class OfficeShortcut final : public Component {
public:
    Define::eOfficeType m_officeType = Define::eOfficeType::NONE;
    Ref<Object> m_button;

private:
    void OnFirstFrame() override {
        // Inactive mats are included because an office that has not been bought is still switched
        // off, and the search runs just once. If several mats had the same type, the last one
        // found would count.
        for (OfficeTriggerArea* mat : FindAll<OfficeTriggerArea>(Search::IncludeInactive)) {
            if (mat->m_officeType == m_officeType) m_doormat = mat->GetObject();
        }
    }
    // Checked at each update, so the button follows the office both ways. Without a matching mat
    // it stays hidden.
    void OnUpdate() override { m_button->SetActive(m_doormat && m_doormat->IsActive()); }

    Ref<Object> m_doormat;
};

TextStyle OneLine(TextStyle style) {
    style.wrap = false;
    return style;
}

/// A dark tag across the lower edge of a button.
Ui::Label& AddFootnote(Node button, float width) {
    // The tag is 36 high and starts 20 below the button, so 16 of it overlap the button's lower
    // edge.
    Ui::Image& tag = AddTag(button, Bottom(0, -20, width, 36), Color::Hex(0x5a463f));
    return AddText(tag, "", Fill(6, 0, 6, 1), OneLine(Ink(22, TextAlign::Center, kWhite)));
}

Ui::Button& AddSideButton(Node column, std::string_view icon, Tone tone = Tone::Cream) {
    return AddIconButton(column, tone, icon, Sized(kButtonSide, kButtonSide));
}

Ui::Layout& AddSideColumn(Node parent, Spot spot, Vec2 alignment, float spacing) {
    Ui::Layout& column = AddColumn(parent, spot, spacing);
    column.m_alignment = alignment;
    return column;
}

void AddStarPass(Object& bar, UIIngame& display) {
    // The whole box is the button, so the bar and the star within it belong to one target.
    Object& pass = AddBox(bar, "Star pass", Left(0, 0, 236, kButtonSide));
    display.btnStarPass = MakeButton(pass);
    display.m_expslider = AddBar(pass, Right(0, 0, 180, 44));
    // The bar, 180 wide at the right of 236, starts at 56, while the star below reaches from -6 to
    // 94 and covers its first 38. Hence the wider inset of 28 on the left.
    display.m_expText = AddText(display.m_expslider, "", Fill(28, 2, 10, 2), OneLine(Outlined(26)));

    Ui::Image& star = AddIcon(pass, "UI/Icon/star", Left(-6, 2, 100, 100));
    display.m_textLevel = AddText(star, "", Center(0, -4, 56, 44), OneLine(Outlined(30)));
    display.m_feedbackStarReward = AddSpring(star);
    display.m_rectStarReward = star.GetElement();

    Ui::Image& finger = AddIcon(pass, "UI/Icon/finger", BottomLeft(20, -58, 72, 72));
    Pulse(finger, 1.2f);
    display.m_finger = finger.GetObject();
}

void AddTopBar(Object& area, UIIngame& display) {
    // The bar is anchored to both top corners, so its width is relative: -24 leaves a margin of 12
    // on either side. Its centre lies 56 below the top and half its height is 44, which leaves the
    // same 12 above.
    Object& bar =
        AddBox(area, "Top bar", {Ui::Anchor::kTopLeft, Ui::Anchor::kTopRight, {0, -56}, {-2 * kMargin, kButtonSide}});
    AddStarPass(bar, display);

    display.m_textMoney = AddCounter(bar, "UI/Icon/coin", Right(260, 0, 180, 50));
    // AddCounter returns the label, so its icon is reached through the common parent. The child
    // must be called "Icon", as the result is dereferenced unchecked.
    display.m_feedbackGoldReward = AddSpring(*display.m_textMoney->GetObject().Parent()->FindChild("Icon"));
    display.m_textDiamond = AddCounter(bar, "UI/Icon/diamond", Right(96, 0, 150, 50));
    display.m_feedbackDiamondReward = AddSpring(*display.m_textDiamond->GetObject().Parent()->FindChild("Icon"));

    Ui::Button& options = AddIconButton(bar, Tone::Cream, "UI/Icon/gear", Right(2, 0, 82, 82));
    options.GetObject().SetName("Options");
    // The display has no field for this button, so its handler is attached here. The zoom button
    // is treated the same way.
    options.onClick.Add(&display, &UIIngame::OnOption);
}

/// Under the top bar: the fever meter once it is open, then the guide line.
void AddMessages(Object& area, UIIngame& display) {
    Ui::Layout& column = AddSideColumn(area, Top(0, 108, 480, 160), Ui::Anchor::kTop, 14);

    display.m_feverSlider = AddBar(column, Sized(300, 32), Color::Hex(0xff6b8b));
    AddIcon(display.m_feverSlider, "UI/Icon/heart", Left(-30, 4, 56, 56));
    // Hidden until the fever is open; the display keeps the reference with which to show it.
    display.m_feverSlider->GetObject().SetActive(false);

    Object& guide = AddBox(column, "Guide", Sized(480, 84));
    Ui::Image& bubble = AddSlices(guide, "bubble", Fill());
    PopIn(bubble);
    // The component sits on the outer box and is given the bubble as its line, so the bubble can
    // be switched off without switching off the component.
    auto& line = guide.AddComponent<Game::UITriggerGuideText>();
    line.m_line = bubble.GetObject();
    line.m_text = AddText(bubble, "", Fill(22, 6, 22, 12), Ink(26));
    display.m_uiTriggerGuideText = line;
}

void AddOffers(Object& area, UIIngame& display) {
    Ui::Layout& column = AddSideColumn(area, TopRight(kMargin, 116, kButtonSide, 420), Ui::Anchor::kTop, 14);
    display.btnShop = AddSideButton(column, "UI/Icon/shop");

    display.btnPromotion = AddSideButton(column, "UI/Icon/crown", Tone::Purple);
    Pulse(display.btnPromotion, 1.06f);

    display.btnMap = AddSideButton(column, "UI/Icon/map");
    // The map and event buttons start hidden, unlike the shop and promotion buttons above them.
    display.btnMap->GetObject().SetActive(false);
    Ui::Image& badge = AddTag(display.btnMap, TopLeft(-12, -10, 38, 38), kRed);
    AddText(badge, "!", Fill(), Ink(26, TextAlign::Center, kWhite));
    Pulse(badge, 1.25f);
    display.m_mapBtnEffect = badge.GetObject();

    display.m_btnEvent = AddSideButton(column, "UI/Icon/gift", Tone::Amber);
    display.m_btnEvent->GetObject().SetActive(false);
    AddBump(display.m_btnEvent, 0.25f);
    display.m_txtEvent = AddFootnote(display.m_btnEvent, 96);
    // Reaches from 56 to 20 below the button, so it stands directly under the footnote, which
    // begins at 20. That is far more than the column's spacing of 14, so this button has to stay
    // the last in the column.
    display.m_txtEventCount = AddText(display.m_btnEvent, "", Bottom(0, -56, 104, 36), OneLine(Outlined(26)));
}

Game::UIActiveBoostInfo& AddBoostChip(Node column) {
    Ui::Image& plate = AddTag(column, Sized(kButtonSide, 104), kWhite);
    PopIn(plate);
    auto& chip = plate.GetObject().AddComponent<Game::UIActiveBoostInfo>();
    // The five icons are laid on the same spot, each paired with a colour for its plate, so the
    // chip must show one of them at a time.
    const auto look = [&](std::string_view picture, std::uint32_t rgb) {
        return Game::UIActiveBoostInfo::UIBoostInfo{nullptr, AddIcon(plate, picture, Top(0, 5, 68, 68)),
                                                    Color::Hex(rgb)};
    };
    chip.m_boostInfoSpeed = look("UI/Boost/SPEED", 0xffc9b8);
    chip.m_boostInfoPickup = look("UI/Boost/PICKUP", 0xc4eeb0);
    chip.m_boostInfoSpeedWorker = look("UI/Boost/SPEED_WORKER", 0xffe19a);
    chip.m_boostInfoPickupWorker = look("UI/Boost/PICKUP_WORKER", 0xb8e2fb);
    chip.m_boostInfoSpeedGuest = look("UI/Boost/SPEED_GUEST", 0xdcc8f7);
    chip.m_remainTimeText = AddText(plate, "", Bottom(0, 4, 80, 30), OneLine(Ink(22)));
    return chip;
}

void AddBoostChips(Object& area, UIIngame& display) {
    // Five chips of 104 with four gaps of 8 take 552 of the height of 560. Another chip would not
    // fit.
    Ui::Layout& column = AddSideColumn(area, TopLeft(kMargin, 176, kButtonSide, 560), Ui::Anchor::kTop, 8);
    for (int i = 0; i < kBoostChipCount; ++i) display.m_uiActiveBoostInfoList.push_back(AddBoostChip(column));
}

void AddOfficeButtons(Object& area, UIIngame& display) {
    Ui::Layout& column = AddSideColumn(area, BottomLeft(kMargin, 28, kButtonSide, 300), Ui::Anchor::kBottom, 14);
    const auto add = [&](Define::eOfficeType office, std::string_view icon) -> Ui::Button& {
        Ui::Button& button = AddSideButton(column, icon);
        button.GetObject().SetActive(false);
        PopIn(button);
        // Placed on the column and not on the button, because the button is what it switches off;
        // its updates must go on while the button is hidden.
        auto& shortcut = column.GetObject().AddComponent<OfficeShortcut>();
        shortcut.m_officeType = office;
        shortcut.m_button = button.GetObject();
        return button;
    };
    // Three buttons of 88 and two gaps of 14 take 292 of the column's 300. The office type given
    // here must equal the one on the mat in the park, or the button never appears.
    display.btnMarketing = add(Define::eOfficeType::MARKETING, "UI/Icon/marketing");
    display.btnWorker = add(Define::eOfficeType::WORKER, "UI/Icon/worker");
    display.btnPlayer = add(Define::eOfficeType::PLAYER, "UI/Icon/keeper");
}

void AddCameraButtons(Object& area, UIIngame& display) {
    Ui::Layout& column = AddSideColumn(area, BottomRight(kMargin, 28, kButtonSide, 200), Ui::Anchor::kBottom, 14);
    display.btnDestnation = AddSideButton(column, "UI/Icon/destination");
    Ui::Button& zoom = AddSideButton(column, "UI/Icon/zoom");
    zoom.GetObject().SetName("Zoom");
    zoom.onClick.Add(&display, &UIIngame::OnZoomIn);
    display.m_zoomText = AddFootnote(zoom, kButtonSide);
}

}  // namespace

void BuildDisplay(Object& root) {
    Ui::Element::Of(root).Stretch();
    root.AddComponent<Ui::Layer>();
    auto& display = root.AddComponent<UIIngame>();

    // The parts hang from this box and not from the root, so that the SafeArea can keep them
    // together within the usable part of the screen while the root still fills all of it.
    Object& area = AddBox(root, "Safe area");
    area.AddComponent<Ui::SafeArea>();
    AddMessages(area, display);
    AddOffers(area, display);
    AddBoostChips(area, display);
    AddOfficeButtons(area, display);
    AddCameraButtons(area, display);
    AddTopBar(area, display);
}

}  // namespace Content
