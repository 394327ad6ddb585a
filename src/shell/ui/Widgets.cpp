/*
 * Small helpers through which panels set their widgets, with null checks gathered here so that
 * callers need none. The rest format text and play the level-up effect.
 */
#include "shell/ui/Widgets.h"

#include <fmt/format.h>

#include "engine/tween/FeedbackPlayer.h"
#include "engine/tween/TweenPlayer.h"
#include "shell/ui/AudioManager.h"

using namespace Engine;

namespace Shell {

void Show(Object* object, bool isShown) {
    if (object) object->SetActive(isShown);
}

void Show(const Component* widget, bool isShown) {
    if (widget) widget->GetObject().SetActive(isShown);
}

void SetText(Ui::Label* label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void SetTerm(Ui::Label* label, std::string term) {
    if (label) label->SetTerm(std::move(term));
}

void SetSprite(Ui::Image* image, const Sprite& sprite) {
    if (image && sprite) image->m_sprite = sprite;
}

void SetUsable(Ui::Button* button, bool isUsable) {
    if (button) button->m_interactable = isUsable;
}

void Bind(Ui::Button* button, Callback<> onClick) {
    if (button) button->onClick.Add(std::move(onClick));
}

void ShowPips(const std::vector<ObjectRef>& pips, int count) {
    // A count of zero or less hides them all, and one beyond the list's size simply shows them
    // all.
    for (int i = 0; i < std::ssize(pips); ++i) Show(pips[i], i < count);
}

void PlayOn(Event<>& arrival, FeedbackPlayer* feedback) {
    if (feedback) arrival.Add(feedback, &FeedbackPlayer::Play);
}

void PlayLevelUp(TweenPlayer* effect) {
    if (effect) effect->Replay();
    // Outside the null check, so the sound plays even for a panel without an effect.
    AudioManager::Instance().PlayOfficeLevelUp();
}

std::string FormatClock(float seconds) {
    // The fraction is cut off, not rounded. Minutes are not carried into hours: 3725 seconds give
    // 62:05.
    const int whole = int(seconds);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

std::string FormatProgress(int current, int goal) {
    return fmt::format("{}/{}", current, goal);
}

}  // namespace Shell
