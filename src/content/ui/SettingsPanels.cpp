/*
 * Builds the settings list, the language picker and the review popup. The settings and language
 * builders connect the modal's close button straight to a handler of the component, while the
 * review builder stores its buttons in fields. The language picker reads its list from its own
 * component and adds to each card a small component that shows or hides the mark of the current
 * language. Rows, cards and stars are made in loops or by helpers, so their order in the code is
 * their order on the screen.
 */
#include "content/ui/SettingsPanels.h"

#include <map>

#include "content/ui/Kit.h"
#include "shell/ui/UILanguage.h"
#include "shell/ui/UIReview.h"
#include "shell/ui/UISetting.h"

using namespace Engine;
using namespace Content::Kit;
using Game::UISetting;

namespace Content {
namespace {

// BuildSettings works out the height of its modal from the row height and gap, so a change here
// resizes the panel as well.
constexpr float kRowWidth = 572, kRowHeight = 96, kRowGap = 12;
constexpr int kStarCount = 5;

/// The whole card is the button.
Ui::Button& AddSettingRow(Node column, std::string_view icon, std::string term, float controlWidth) {
    Ui::Image& card = AddCard(column, Sized(kRowWidth, kRowHeight));
    // The name is taken before the term is moved into the label below. In the other order the
    // object would be named after a moved-from string.
    card.GetObject().SetName(term);
    AddIcon(card, icon, Left(18, 2, 66, 66));
    AddTerm(card, std::move(term), Fill(100, 6, controlWidth + 28, 10), Ink(30, TextAlign::Start));
    return MakeButton(card);
}

/// The language's name in itself, so that it can be found whatever the game is speaking.
std::string OwnName(const std::string& language) {
    // The keys must match the language names of the game's list letter for letter, brackets
    // included. The map is built once, on the first call.
    static const std::map<std::string, std::string> kNames{
        {"Korean", "한국어"},
        {"Japanese", "日本語"},
        {"Spanish", "Español"},
        {"Latin Spanish [es-US]", "Español (Latinoamérica)"},
        {"Portuguese (Portugal)", "Português (Portugal)"},
        {"Portuguese (Brazil)", "Português (Brasil)"},
        {"Thai", "ไทย"},
        {"Indonesian", "Bahasa Indonesia"},
        {"Vietnamese", "Tiếng Việt"},
        {"Malay", "Bahasa Melayu"},
        {"Hindi", "हिन्दी"},
        {"Arabic", "العربية"},
        {"Chinese (Simplified)", "简体中文"},
        {"Chinese (Traditional)", "繁體中文"},
        {"Russian", "Русский"},
        {"German", "Deutsch"},
        {"Italian", "Italiano"},
        {"French", "Français"},
        {"Swahili", "Kiswahili"},
    };
    const auto name = kNames.find(language);
    // A language without an entry is shown under its key, so a new one still gets a readable card.
    return name == kNames.end() ? language : name->second;
}

/// Shows its mark while the game speaks its language.
class LanguageMark final : public Component {
public:
    std::string m_language;
    Ref<Object> m_mark;

private:
    // Compares names each time the object is enabled and at no other time, so a change of language
    // while the card stays enabled does not move the mark. Both fields must be set before this
    // first runs, as it uses the mark unchecked.
    void OnEnable() override { m_mark->SetActive(Localization::CurrentLanguage().name == m_language); }
};

}  // namespace

void BuildSettings(Object& root) {
    // Must agree with the rows added below, where the video row depends on the same test. Seven
    // rows give a height of 146 + 7 * 108 = 902 and six give 794. Another row means raising both
    // numbers.
    const float rowCount = UISetting::HasVideoChannel() ? 7 : 6;
    const Modal modal = AddModal(root, "Settings", {620, 146 + rowCount * (kRowHeight + kRowGap)});
    auto& panel = root.AddComponent<UISetting>();
    modal.close.onClick.Add(&panel, &UISetting::OnClickClose);
    panel.m_textVersion = AddText(modal.body, "", Bottom(0, 0, 400, 36), Ink(22, TextAlign::Center, kSoftInk));

    // The inset of 44 at the bottom keeps the rows off the version text, which is 36 high.
    Ui::Layout& column = AddColumn(modal.body, Fill(0, 0, 0, 44), kRowGap);
    using Handler = void (UISetting::*)();
    // The handler belongs to the row, so a tap anywhere on the card flips the switch. The plate
    // only shows the state: the toggle gets its image and label, with the colours and terms for on
    // and off.
    const auto addSwitch = [&](std::string_view icon, std::string term, Handler handler) {
        Ui::Button& row = AddSettingRow(column, icon, std::move(term), 150);
        row.onClick.Add(&panel, handler);
        Ui::Image& plate = AddTag(row, Right(18, 2, 150, 58));
        return UISetting::Toggle{plate, AddText(plate, "", Fill(10, 2, 10, 2), Outlined(28)), kGreen, kGrey, "On",
                                 "Off"};
    };
    // The same row with an arrow in place of the switch. Both lambdas capture locals by reference,
    // which is sound because they are called only within this function.
    const auto addLink = [&](std::string_view icon, std::string term, Handler handler) {
        Ui::Button& row = AddSettingRow(column, icon, std::move(term), 44);
        row.onClick.Add(&panel, handler);
        AddIcon(row, "UI/Icon/arrow_right", Right(22, 2, 44, 44)).m_turnsWithLine = true;
    };

    panel.m_soundToggle = addSwitch("UI/Icon/sound", "Sound", &UISetting::OnClickSoundToggle);
    panel.m_hapticToggle = addSwitch("UI/Icon/haptic", "Vibration", &UISetting::OnClickHapticToggle);
    addLink("UI/Icon/language", "Language", &UISetting::OnClickLanguage);
    addLink("UI/Icon/escape", "Escape", &UISetting::OnClickEscape);
    if (UISetting::HasVideoChannel()) addLink("UI/Icon/video", "Videos", &UISetting::OnClickYoutube);
    addLink("UI/Icon/shield", "PrivacyPolicy", &UISetting::OnClickPrivacyPolicy);
    addLink("UI/Icon/document", "TermsOfService", &UISetting::OnClickTermsOfService);
}

void BuildLanguages(Object& root) {
    const Modal modal = AddModal(root, "Language", {650, 980});
    // Added before the cards, because the loop below reads the languages from the component
    // itself.
    auto& panel = root.AddComponent<UILanguage>();
    modal.close.onClick.Add(&panel, &UILanguage::OnClickClose);

    auto& grid = modal.body.AddComponent<Ui::Layout>(Ui::Layout::Kind::Grid);
    grid.m_spacing = {10, 8};
    // One button is pushed for each language, so a button's index in m_buttons is the index of its
    // language in m_languageList. Skipping a language here would shift the ones after it.
    for (const std::string& language : panel.m_languageList) {
        Ui::Image& card = AddCard(grid, Sized(296, 80));
        card.GetObject().SetName(language);
        panel.m_buttons.push_back(MakeButton(card));

        // The highlight fills the card and goes in before the name, so that the name is added on
        // top of it.
        Ui::Image& chosen = AddTag(card, Fill(), Color::Hex(0xd5f2c8));
        AddIcon(chosen, "UI/Icon/check", TopLeft(-8, -8, 44, 44));
        auto& mark = card.GetObject().AddComponent<LanguageMark>();
        mark.m_language = language;
        mark.m_mark = chosen.GetObject();
        AddText(card, OwnName(language), Fill(14, 6, 14, 10), Ink(26));
    }

    // Shaped while the stage loads: finding the fonts of twenty languages takes longer than a frame.
    for (const Ui::Label* label : root.GetComponentsInChildren<Ui::Label>(Search::IncludeInactive)) label->Block();
}

void BuildReview(Object& root) {
    const Modal modal = AddModal(root, "ReviewTitle", {620, 640});
    auto& popup = root.AddComponent<UIReview>();
    popup.btnClose = modal.close;
    AddIcon(modal.body, "UI/Picture/review", Top(0, 0, 414, 299));
    AddTerm(modal.body, "ReviewText", Top(0, 304, 550, 100), Ink(30));

    Ui::Layout& row = AddRow(modal.body, Bottom(0, 14, 560, 104), 6);
    // Both lists grow together, so btnStars[i] and objStars[i] belong to the same star. The empty
    // star is the button and the lit one is its child, which leaves the button in place when the
    // lit picture is hidden. Five stars of 104 with gaps of 6 take 544 of the row's 560.
    for (int i = 0; i < kStarCount; ++i) {
        Ui::Image& star = AddIcon(row, "UI/Kit/star_empty", Sized(104, 104));
        Ui::Image& lit = AddIcon(star, "UI/Icon/star", Fill());
        PopIn(lit);
        popup.btnStars.push_back(MakeButton(star));
        popup.objStars.push_back(lit.GetObject());
    }
}

}  // namespace Content
