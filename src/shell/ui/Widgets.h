#pragma once

#include <string>
#include <vector>

#include "engine/ui/Controls.h"
#include "engine/ui/Element.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Engine {
class FeedbackPlayer;
class TweenPlayer;
namespace Ui {
class Layer;
}
}  // namespace Engine

// What a panel's builder sets. Showing or hiding a widget switches its whole object.
using ObjectRef = Engine::Ref<Engine::Object>;
using ElementRef = Engine::Ref<Engine::Ui::Element>;
using ButtonRef = Engine::Ref<Engine::Ui::Button>;
using LabelRef = Engine::Ref<Engine::Ui::Label>;
using ImageRef = Engine::Ref<Engine::Ui::Image>;

/// Each of these passes over a widget that the panel was built without.
namespace Shell {

void Show(Engine::Object* object, bool isShown);
void Show(const Engine::Component* widget, bool isShown);
void SetText(Engine::Ui::Label* label, std::string text);
void SetTerm(Engine::Ui::Label* label, std::string term);
/// An empty sprite leaves the picture as it is.
void SetSprite(Engine::Ui::Image* image, const Engine::Sprite& sprite);
void SetUsable(Engine::Ui::Button* button, bool isUsable);
void Bind(Engine::Ui::Button* button, Engine::Callback<> onClick);

/// Shows the first `count` and hides the rest.
void ShowPips(const std::vector<ObjectRef>& pips, int count);
/// Plays the feedback whenever `arrival` is raised.
void PlayOn(Engine::Event<>& arrival, Engine::FeedbackPlayer* feedback);
/// The level-up sound, with the effect if there is one.
void PlayLevelUp(Engine::TweenPlayer* effect);

/// 125.7 is 02:05.
std::string FormatClock(float seconds);
/// 3/5
std::string FormatProgress(int current, int goal);

}  // namespace Shell
