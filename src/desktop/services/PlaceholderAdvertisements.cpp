#include "desktop/services/PlaceholderAdvertisements.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layer.h"

using namespace Engine;
using namespace Engine::Ui;

namespace Desktop {
namespace {

// In front of every panel, however many have been opened.
constexpr int kBannerOrder = 1'000'000'000;
// One above the banner, so that a card covers it too.
constexpr int kCardOrder = kBannerOrder + 1;

constexpr Color kBackdrop = Color::Hex(0x35274d);
constexpr Color kAccent = Color::Hex(0xa678e0);
constexpr Color kCream = Color::Hex(0xfff6e0);

// Without a picture the image keeps its default sprite and mode, which serves for the flat
// backdrops and bars. A picture also needs KeepAspect, or an icon would be stretched over a row
// 600 wide.
Image& AddImage(Element& element, Color color, std::string_view picture = {}) {
    Image& image = element.GetObject().AddComponent<Image>();
    image.m_color = color;
    if (picture.empty()) return image;
    image.m_sprite = Sprite::Load(picture);
    image.m_mode = Image::Mode::KeepAspect;
    return image;
}

// An empty `term` leaves the text to the caller, as for the two labels that
// RewardCountdown::Refresh fills.
Label& AddLabel(Element& element, float size, std::string term = {}) {
    Label& label = element.GetObject().AddComponent<Label>();
    label.m_style.size = size;
    label.m_style.color = kCream;
    if (!term.empty()) label.SetTerm(std::move(term));
    return label;
}

/// A line of the card, `y` pixels above the middle of the screen.
Element& AddRow(Object& card, std::string name, float y, float height) {
    constexpr float kWidth = 600;
    return Element::Create(card, std::move(name)).Place(Anchor::kCenter, {0, y}, {kWidth, height});
}

/// Counts the seconds down to the reward.
class RewardCountdown final : public Component {
public:
    // Refresh uses all four without a check, so they must be set before the component is enabled.
    // AddCountdown sets them while the card is still being built.
    Ref<Label> m_seconds, m_hint;
    Ref<Image> m_bar, m_check;

    bool IsOver() const { return m_left <= 0; }

private:
    void OnEnable() override { Refresh(); }
    void OnUpdate() override {
        if (IsOver()) return;
        // Unscaled, so that the wait lasts as long when the game's time is slowed or stopped.
        m_left -= Time::UnscaledDeltaTime();
        Refresh();
    }

    void Refresh() {
        // Rounded up, so that 4.2 seconds left read as 5 and a zero is never shown: at the end the
        // text is empty and the check takes its place.
        m_seconds->SetText(IsOver() ? "" : std::to_string(int(std::ceil(m_left))));
        m_hint->SetTerm(IsOver() ? "AdRewardReady" : "AdRewardWait");
        // With 2 of the 5 seconds left the bar is at 1 - 2/5 = 0.6. The last frame can take m_left
        // below zero, hence the clamp.
        m_bar->m_fillAmount = Clamp01(1 - m_left / PlaceholderAdvertisements::kRewardTime);
        m_check->GetObject().SetActive(IsOver());
    }

    float m_left = PlaceholderAdvertisements::kRewardTime;
};

RewardCountdown& AddCountdown(Object& card) {
    auto& countdown = card.AddComponent<RewardCountdown>();
    countdown.m_seconds = AddLabel(AddRow(card, "Seconds", -190, 130), 88);
    countdown.m_check = AddImage(AddRow(card, "Check", -190, 100), {}, "UI/Icon/check");
    AddImage(AddRow(card, "Track", -280, 16), kCream.WithAlpha(0.2f));
    countdown.m_bar = AddImage(AddRow(card, "Bar", -280, 16), kAccent);
    countdown.m_hint = AddLabel(AddRow(card, "Hint", -350, 90), 30);
    return countdown;
}

/// Returns the button that closes it.
Button& BuildCard(Object& card) {
    Layer::AddOverlay(card, kCardOrder);
    AddImage(Element::Create(card, "Backdrop").Stretch(), kBackdrop).m_blocksPointer = true;
    AddImage(AddRow(card, "Icon", 270, 220), {}, "UI/Icon/ad");
    AddLabel(AddRow(card, "Title", 90, 90), 56, "AdPlaceholder");
    AddLabel(AddRow(card, "Text", -30, 130), 30, "AdPlaceholderText");

    Element& close = Element::Create(card, "Close").Place(Anchor::kTopRight, {-24, -24}, {104, 104});
    AddImage(Element::Create(close.GetObject(), "Cross").Stretch(Insets::All(12)), {}, "UI/Icon/close");
    return close.GetObject().AddComponent<Button>();
}

void BuildBanner(Object& banner) {
    Layer::AddOverlay(banner, kBannerOrder);
    // The strip rests on the safe area's lower edge, so it must be built before RaiseSafeArea
    // moves that edge. Its width of 0 is relative to the anchors, which SetAnchors then spreads
    // from left to right.
    Element& strip =
        Element::Create(banner, "Strip")
            .Place(Anchor::kBottom, {0, Screen::SafeArea().min.y}, {0, PlaceholderAdvertisements::kBannerHeight})
            .SetAnchors(Anchor::kBottomLeft, Anchor::kBottomRight);
    AddImage(strip, kBackdrop).m_blocksPointer = true;
    AddLabel(Element::Create(strip.GetObject(), "Title").Stretch(Insets::All(8)), 26, "AdPlaceholder");
}

// Adds to the lower margin and passes the other three on as they are. A lower margin of 34 becomes
// 106 with the banner's 72, and the same call with -72 brings it back to 34.
void RaiseSafeArea(float pixels) {
    const Rect area = Screen::SafeArea();
    Screen::SetUnsafeMargins(area.min + Vec2(0, pixels), Screen::Size() - area.max);
}

}  // namespace

void PlaceholderAdvertisements::Step(Phase phase) {
    Service::Step(phase);
    if (phase == Phase::Services && m_card) Input::TakeKeysAndWheel();
}

void PlaceholderAdvertisements::Start(const std::string& /*appKey*/) {
    AnswerLater([this] { onStarted.Raise(true); });
}

void PlaceholderAdvertisements::Load(Kind kind, const std::string& /*unitId*/) {
    // Set at once but tested again in the answer, so a HideBanner in between keeps the banner away
    // although it has loaded.
    if (kind == Kind::Banner) m_isBannerWanted = true;
    AnswerLater([this, kind] {
        m_loaded.insert(kind);
        if (kind == Kind::Banner && m_isBannerWanted) ShowBanner();
        NoticesOf(kind).loaded.Raise();
    });
}

void PlaceholderAdvertisements::Show(Kind kind) {
    if (kind == Kind::Banner) return ShowBanner();
    if (m_card || !IsReady(kind)) return AnswerLater([this, kind] { NoticesOf(kind).displayFailed.Raise(); });

    // One load pays for one card: the kind must be loaded again before it can be shown again.
    Discard(kind);
    m_card = Object::Build("Advertisement", [this, kind](Object& card) {
        Button& close = BuildCard(card);
        // Null for the kinds without a reward, which therefore close as not rewarded. So does a
        // rewarded card that is closed before its countdown is over.
        const RewardCountdown* countdown = kind == Kind::Rewarded ? &AddCountdown(card) : nullptr;
        close.onClick.Add(&card, [this, kind, countdown] { CloseCard(kind, countdown && countdown->IsOver()); });
    });
    m_card->KeepAcrossScenes();
}

void PlaceholderAdvertisements::CloseCard(Kind kind, bool isRewarded) {
    m_card->Destroy();
    AnswerLater([this, kind, isRewarded] {
        // The reward comes before the closing, so that a handler of `closed` already knows of it.
        if (isRewarded) NoticesOf(kind).rewarded.Raise();
        NoticesOf(kind).closed.Raise();
    });
}

void PlaceholderAdvertisements::ShowBanner() {
    m_isBannerWanted = true;
    // A banner that is not ready is only remembered as wanted, and the answer to Load shows it.
    // One that is already up must not raise the safe area a second time.
    if (m_banner || !IsReady(Kind::Banner)) return;
    m_banner = Object::Build("Banner", BuildBanner);
    m_banner->KeepAcrossScenes();
    RaiseSafeArea(kBannerHeight);
}

void PlaceholderAdvertisements::HideBanner() {
    m_isBannerWanted = false;
    // Lowers the safe area only if ShowBanner has raised it, which keeps the two in balance.
    if (!m_banner) return;
    m_banner->Destroy();
    m_banner = nullptr;
    RaiseSafeArea(-kBannerHeight);
}

}  // namespace Desktop
