/*
 * Builds the widgets that panels are put together from, each a child object carrying engine
 * components. A Spot, worked out by At or Fill, goes to AddBox, which makes the element; larger
 * builders stack on that, as AddCaptionButton does on AddButton, and that on AddSlices. Later
 * children lie over earlier ones, so the order of calls decides what covers what. Some builders
 * read a piece's size straight after making it and derive fixed sizes from it, which do not follow
 * a later resize. Tweens go through AddPlayer, which keeps a function that builds the tween when
 * it is played.
 */
#include "content/ui/Kit.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "shell/ui/AudioManager.h"

using namespace Engine;

namespace Content::Kit {
namespace {

constexpr float kLip = 8;  ///< pixels of a button's height that are its darker lower edge
constexpr float kSmallestText = 16;

Spot At(Vec2 anchor, Vec2 offset, Vec2 size) {
    // An offset from a far side (anchor 1) is turned round so that a positive one runs inward; on
    // a centred axis the factor stays 1.
    const Vec2 inward(anchor.x == 1 ? -1 : 1, anchor.y == 1 ? -1 : 1);
    // The pivot is the middle, so half the size is taken off to set the box's edge against the
    // anchor. TopRight(-12, -26, 80, 80) gives (12, 26) + (-40, -40) = (-28, -14): the box sticks
    // out 12 to the right and 26 above.
    return {anchor, anchor, offset * inward + (Ui::Anchor::kCenter - anchor) * size, size};
}

Vec2 SizeOf(Node piece) {
    return Ui::Element::Of(*piece).Size();
}

Sprite KitSprite(std::string_view name) {
    return Sprite::Load(fmt::format("UI/Kit/{}", name));
}

// The enum value is the index, so the pictures must stay in the order of Tone, and a new tone
// needs its picture here or the lookup runs past the end.
std::string_view PictureOf(Tone tone) {
    static constexpr std::array kPictures{"button_green", "button_blue", "button_purple", "button_amber",
                                          "button_red",   "button_grey", "button_cream"};
    return kPictures[std::size_t(tone)];
}

// Follows the button's height within limits: 56 high gives 21.3, raised to 24; 80 gives 30.4; 100
// gives 38, cut to 36.
TextStyle CaptionStyle(const Ui::Button& button) {
    return Outlined(std::clamp(SizeOf(button).y * 0.38f, 24.0f, 36.0f));
}

Ui::Layout& AddLayout(Node parent, Ui::Layout::Kind kind, Spot spot, float spacing) {
    auto& layout = AddBox(parent, "Layout", spot).AddComponent<Ui::Layout>(kind);
    layout.m_spacing = Vec2(spacing);
    return layout;
}

// `build` is stored and run after the caller has returned, so it must capture values or a Ref, not
// references to locals. Each call adds a player of its own.
TweenPlayer& AddPlayer(Node piece, bool playsWhenShown, std::function<Tween(Object&)> build) {
    auto& player = piece->AddComponent<TweenPlayer>();
    player.m_build = std::move(build);
    player.m_playOnEnable = playsWhenShown;
    return player;
}

/// A pop-up that opens just as the player taps what was there before takes no tap until it has popped in, so
/// that a tap meant for the panel beneath does not press a button of the new one.
void GuardWhileOpening(Object& root) {
    constexpr float kSeconds = 0.3f;  ///< a little longer than the pop-in
    Object& guard = AddBox(root, "TapGuard");
    auto& cover = guard.AddComponent<Ui::Image>();
    cover.m_color = Color::Hex(0x000000, 0);
    cover.m_blocksPointer = true;
    // The player sits on the root, not on the guard: the guard is switched off after the first
    // opening and could not start itself at the next one.
    AddPlayer(root, true, [guard = Ref(guard)](Object& object) {
        guard->SetActive(true);
        // Unscaled time lets the guard go even while the game is paused. The Ref is tested because
        // the guard may be destroyed before the wait is over.
        return Tween::Wait(&object, kSeconds).IgnoreTimeScale().OnComplete(&object, [guard] {
            if (guard) guard->SetActive(false);
        });
    });
}

}  // namespace

Spot TopLeft(float x, float y, float width, float height) {
    return At(Ui::Anchor::kTopLeft, {x, y}, {width, height});
}
Spot Top(float x, float y, float width, float height) {
    return At(Ui::Anchor::kTop, {x, y}, {width, height});
}
Spot TopRight(float x, float y, float width, float height) {
    return At(Ui::Anchor::kTopRight, {x, y}, {width, height});
}
Spot Left(float x, float y, float width, float height) {
    return At(Ui::Anchor::kLeft, {x, y}, {width, height});
}
Spot Center(float x, float y, float width, float height) {
    return At(Ui::Anchor::kCenter, {x, y}, {width, height});
}
Spot Right(float x, float y, float width, float height) {
    return At(Ui::Anchor::kRight, {x, y}, {width, height});
}
Spot BottomLeft(float x, float y, float width, float height) {
    return At(Ui::Anchor::kBottomLeft, {x, y}, {width, height});
}
Spot Bottom(float x, float y, float width, float height) {
    return At(Ui::Anchor::kBottom, {x, y}, {width, height});
}
Spot BottomRight(float x, float y, float width, float height) {
    return At(Ui::Anchor::kBottomRight, {x, y}, {width, height});
}
Spot Sized(float width, float height) {
    return Center(0, 0, width, height);
}
Spot Fill(float inset) {
    return Fill(inset, inset, inset, inset);
}

Spot Fill(float left, float top, float right, float bottom) {
    // The anchors span the parent, so sizeDelta is what to take off and position moves the middle
    // by half the difference of opposite insets. With kModalInsets (24, 72, 24, 30) that is (-48,
    // -102) and (0, -21): a 640 by 740 frame leaves a body of 592 by 638.
    return {Vec2(0), Vec2(1), Vec2(left - right, bottom - top) * 0.5f, -Vec2(left + right, top + bottom)};
}

Object& AddBox(Node parent, std::string name, Spot spot) {
    return Ui::Element::Create(*parent, std::move(name))
        .SetAnchors(spot.anchorMin, spot.anchorMax)
        .SetSizeDelta(spot.sizeDelta)
        .SetAnchoredPosition(spot.position)
        .GetObject();
}

Ui::Layout& AddRow(Node parent, Spot spot, float spacing) {
    return AddLayout(parent, Ui::Layout::Kind::Row, spot, spacing);
}

Ui::Layout& AddColumn(Node parent, Spot spot, float spacing) {
    return AddLayout(parent, Ui::Layout::Kind::Column, spot, spacing);
}

TextStyle Ink(float size, TextAlign align, Color color) {
    TextStyle style;
    style.size = size;
    // A size already below the limit becomes its own minimum, so the minimum never exceeds the
    // size.
    style.minSize = std::min(size, kSmallestText);
    style.color = color;
    style.align = align;
    return style;
}

TextStyle Outlined(float size, TextAlign align, Color color) {
    TextStyle style = Ink(size, align, color);
    style.outlineWidth = std::max(3.0f, size * 0.1f);
    return style;
}

Ui::Label& AddText(Node parent, std::string text, Spot spot, const TextStyle& style) {
    auto& label = AddBox(parent, "Label", spot).AddComponent<Ui::Label>();
    label.m_style = style;
    label.SetText(std::move(text));
    return label;
}

Ui::Label& AddTerm(Node parent, std::string term, Spot spot, const TextStyle& style) {
    Ui::Label& label = AddText(parent, "", spot, style);
    // With no term the label stays plain and empty, for a panel that sets the text itself, as with
    // the empty title given to AddModal.
    if (!term.empty()) label.SetTerm(std::move(term));
    return label;
}

Ui::Image& AddIcon(Node parent, std::string_view picture, Spot spot) {
    auto& image = AddBox(parent, "Icon", spot).AddComponent<Ui::Image>();
    // A picture is a whole path here, while AddSlices takes a bare name within UI/Kit.
    image.m_sprite = picture.empty() ? KitSprite("blank") : Sprite::Load(picture);
    image.m_mode = Ui::Image::Mode::KeepAspect;
    return image;
}

Ui::Image& AddSlices(Node parent, std::string_view name, Spot spot, Color tint) {
    auto& image = AddBox(parent, std::string(name), spot).AddComponent<Ui::Image>();
    image.m_sprite = KitSprite(name);
    image.m_color = tint;
    return image;
}

Ui::Image& AddCard(Node parent, Spot spot, Color tint) {
    return AddSlices(parent, "card", spot, tint);
}
Ui::Image& AddWell(Node parent, Spot spot, Color color) {
    return AddSlices(parent, "well", spot, color);
}
Ui::Image& AddTag(Node parent, Spot spot, Color color) {
    return AddSlices(parent, "tag", spot, color);
}

Ui::Image& AddRays(Node parent, Spot spot) {
    Ui::Image& rays = AddIcon(parent, "UI/Picture/rays", spot);
    Spin(rays, 24);
    return rays;
}

Ui::Label& AddCounter(Node parent, std::string_view icon, Spot spot) {
    Object& counter = AddBox(parent, "Counter", spot);
    const float height = SizeOf(counter).y;
    // For a counter 50 high the capsule starts 15 in, the icon is 65 square and sticks out 7.5 to
    // the left, and the amount starts at 55.
    AddSlices(counter, "capsule", Fill(height * 0.3f, 0, 0, 0));
    AddIcon(counter, icon, Left(-height * 0.15f, 0, height * 1.3f, height * 1.3f));
    TextStyle style = Ink(height * 0.6f, TextAlign::Center, kWhite);
    style.wrap = false;
    return AddText(counter, "0", Fill(height * 1.1f, 2, 14, 2), style);
}

Ui::Button& MakeButton(Node piece) {
    auto& button = piece->AddComponent<Ui::Button>();
    piece->AddComponent<UIButtonSound>();
    return button;
}

Ui::Button& AddButton(Node parent, Tone tone, Spot spot) {
    Ui::Button& button = MakeButton(AddSlices(parent, PictureOf(tone), spot));
    // MakeButton does not set this, so a piece turned into a button directly gets no grey picture
    // here.
    button.m_disabledSprite = KitSprite(PictureOf(Tone::Grey));
    return button;
}

Ui::Button& AddTermButton(Node parent, Tone tone, std::string term, Spot spot) {
    Ui::Button& button = AddButton(parent, tone, spot);
    // The name must be set first, since the next line moves the term away.
    button.GetObject().SetName(term);
    // The bottom inset of 12 against 6 at the top lifts the caption by 3 pixels, towards the
    // middle of the face above the lip.
    AddTerm(button, std::move(term), Fill(14, 6, 14, 4 + kLip), CaptionStyle(button));
    return button;
}

Ui::Button& AddIconButton(Node parent, Tone tone, std::string_view icon, Spot spot) {
    Ui::Button& button = AddButton(parent, tone, spot);
    AddIcon(button, icon, Fill(10, 8, 10, 6 + kLip));
    return button;
}

PriceButton AddCaptionButton(Node parent, Tone tone, std::string_view icon, Spot spot) {
    Ui::Button& button = AddButton(parent, tone, spot);
    // A button 100 high gets an icon of 58, and its label starts at 12 + 58 + 8 = 78; from about
    // 104 high the icon stays at 60.
    const float side = std::min(SizeOf(button).y * 0.58f, 60.0f);
    constexpr float kIconLeft = 12, kIconGap = 8;  ///< pixels
    AddIcon(button, icon, Left(kIconLeft, kLip / 2 - 1, side, side));
    return {button, AddText(button, "", Fill(kIconLeft + side + kIconGap, 6, 14, 4 + kLip), CaptionStyle(button))};
}

PriceButton AddPriceButton(Node parent, Pay pay, Spot spot) {
    if (pay == Pay::Gold) return AddCaptionButton(parent, Tone::Green, "UI/Icon/coin", spot);
    if (pay == Pay::Diamond) return AddCaptionButton(parent, Tone::Blue, "UI/Icon/diamond", spot);
    const PriceButton ad = AddCaptionButton(parent, Tone::Purple, "UI/Icon/ad", spot);
    ad.label.SetTerm("Free");
    return ad;
}

Pips AddPips(Node parent, int count, Spot spot, Color color) {
    constexpr float kGap = 4;
    Object& row = AddBox(parent, "Pips", spot);
    const Vec2 room = SizeOf(row);
    // Solves count * width + (count - 1) * gap = room.x, then limits the width to the height. In
    // 200 by 24, five pips could be 36.8 wide and become 24; ten become 16.4. A count of 0 divides
    // by 1 and gives empty lists.
    const float width = std::min(room.y, (room.x + kGap) / float(std::max(count, 1)) - kGap);
    Pips pips;
    for (int i = 0; i < count; ++i) {
        Ui::Image& empty = AddSlices(row, "pip_empty", Left(float(i) * (width + kGap), 0, width, room.y));
        pips.empty.push_back(empty.GetObject());
        pips.lit.push_back(AddSlices(empty, "pip", Fill(), color).GetObject());
    }
    return pips;
}

Ui::Slider& AddBar(Node parent, Spot spot, Color color) {
    Ui::Image& track = AddSlices(parent, "track", spot);
    auto& bar = track.GetObject().AddComponent<Ui::Slider>();
    // The inset box keeps 4 pixels of track visible around even a full bar.
    bar.m_fill = AddSlices(AddBox(track, "Room", Fill(4)), "fill", Fill(), color);
    if (SizeOf(track).y > SizeOf(track).x) bar.m_direction = Ui::Slider::Direction::BottomToTop;
    return bar;
}

Ui::ScrollView& AddScrollColumn(Node parent, Spot spot, float spacing) {
    auto& view = AddBox(parent, "Scroll", spot).AddComponent<Ui::ScrollView>();
    auto& column = view.Content().GetObject().AddComponent<Ui::Layout>();
    column.m_spacing = Vec2(spacing);
    column.m_alignment = Ui::Anchor::kTop;
    column.m_fitHeight = true;
    return view;
}

Ui::RecyclingList& AddRecyclingList(Node parent, Spot spot, float spacing) {
    auto& list = AddBox(parent, "List", spot).AddComponent<Ui::RecyclingList>();
    list.m_spacing = spacing;
    return list;
}

Ui::Image& AddDimmer(Object& root) {
    Ui::Element::Of(root).Stretch();
    // Must come before the rest of the panel, or it would cover it and take its taps.
    auto& dimmer = AddBox(root, "Dimmer").AddComponent<Ui::Image>();
    dimmer.m_color = Color::Hex(0x1d1410, 0.62f);
    dimmer.m_blocksPointer = true;
    return dimmer;
}

Modal AddModal(Object& root, std::string titleTerm, Vec2 size) {
    AddDimmer(root);
    Object& frame = AddSlices(root, "frame", Center(0, 0, size.x, size.y)).GetObject();
    PopIn(frame);
    const auto [left, top, right, bottom] = kModalInsets;
    Object& body = AddBox(frame, "Body", Fill(left, top, right, bottom));
    // Hangs 46 above the frame and reaches 104 - 46 = 58 into it, clear of the body, which starts
    // at 72. A frame 600 wide gets a ribbon of 450; from 620 on it stays at 470.
    Ui::Image& ribbon = AddSlices(frame, "ribbon", Top(0, -46, std::min(size.x - 150, 470.0f), 104));
    Ui::Label& title = AddTerm(ribbon, std::move(titleTerm), Fill(52, 8, 52, 26), Outlined(40));
    Ui::Button& close = AddIconButton(frame, Tone::Red, "UI/Icon/close", TopRight(-12, -26, 80, 80));
    close.GetObject().SetName("Close");
    // Comes last so that the guard lies over the frame and its close button.
    GuardWhileOpening(root);
    return {frame, body, title, close};
}

Wallet AddWallet(Node body) {
    // Relies on how AddCounter is built: the label and the icon share a parent, and AddIcon names
    // its object "Icon". Changing either breaks this lookup, which does not check for null.
    const auto iconOf = [](const Ui::Label& amount) -> Ui::Element& {
        return Ui::Element::Of(*amount.GetObject().Parent()->FindChild("Icon"));
    };
    Ui::Label& gold = AddCounter(body, "UI/Icon/coin", Top(-112, 4, 196, 50));
    Ui::Label& diamonds = AddCounter(body, "UI/Icon/diamond", Top(112, 4, 196, 50));
    return {gold, diamonds, iconOf(gold), iconOf(diamonds)};
}

void PopIn(Node piece) {
    AddPlayer(piece, true, [](Object& object) {
        // Set inside the build function so that a piece shown again starts small again.
        object.SetLocalScale(Vec3(0.8f));
        return Tween::Scale(object, Vec3(1), 0.22f).SetEase(Ease::OutBack).IgnoreTimeScale();
    });
}

// Keeps to the game's time scale, unlike PopIn and Spin. All of these but Spin drive the local
// scale, so two of them on one piece would fight; pulse a parent or a child instead.
void Pulse(Node piece, float scale) {
    AddPlayer(piece, true, [scale](Object& object) {
        return Tween::Scale(object, Vec3(scale), 0.55f)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::kForever, Tween::Loop::Yoyo);
    });
}

void Spin(Node piece, float secondsPerTurn) {
    AddPlayer(piece, true, [secondsPerTurn](Object& object) {
        // A relative turn at an even speed ends where the next loop begins, so no jerk shows
        // between turns.
        return Tween::LocalRotate(object, {0, 0, -360}, secondsPerTurn)
            .SetRelative()
            .SetEase(Ease::Linear)
            .SetLoops(Tween::kForever)
            .IgnoreTimeScale();
    });
}

FeedbackPlayer& AddSpring(Node piece) {
    auto& player = piece->AddComponent<FeedbackPlayer>();
    ScaleSpring& spring = player.m_effects.emplace_back();
    // Equal limits leave no spread between one Play and the next.
    spring.minBump = spring.maxBump = Vec3(5);
    return player;
}

TweenPlayer& AddBump(Node piece, float strength) {
    return AddPlayer(piece, false,
                     [strength](Object& object) { return Tween::PunchScale(object, Vec3(strength), 0.35f, 6); });
}

}  // namespace Content::Kit
