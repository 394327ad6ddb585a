/*
 * Updates the picture, text and bars on unlock pads. The money bar can move in a short coroutine,
 * while m_sliderValue holds the value it was asked to reach, so that a slide cut short by hiding
 * still ends on the right amount.
 */
#include "park/world/PadWidgets.h"

#include "engine/core/Time.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

using namespace Engine;

namespace Game {
namespace {

constexpr float kSlideTime = 0.1f;  ///< seconds

}  // namespace

void Canvas_Unlock::Setting(Ui::Image& icon, Ui::Label& text) {
    m_icon = icon;
    m_text = text;
}

void Canvas_UnlockLevel::ChangeSlider(float value) {
    m_slider->SetValue(value);
}

void Canvas_UnlockMoney::ChangeText(const std::string& text) {
    m_text->SetText(text);
}

void Canvas_UnlockMoney::ChangeSlider(float value) {
    m_sliderValue = value;
    m_slider->SetValue(value);
}

void Canvas_UnlockMoney::ChangeSliderTween(float value) {
    // An older slide would go on writing its own values to the bar.
    m_slide.Stop();
    if (!GetObject().IsActive()) return ChangeSlider(value);
    m_sliderValue = value;
    StartSlideTween(value, kSlideTime);
}

void Canvas_UnlockMoney::StartSlideTween(float target, float duration) {
    m_slide = StartRoutine(coSlide(target, duration));
}

void Canvas_UnlockMoney::OnDisable() {
    m_slide.Stop();
    if (m_slider) m_slider->SetValue(m_sliderValue);
}

// Elapsed time begins with one frame's step, so the bar moves at once. With a duration of 0.1 and
// frames of 0.03 it shows 30, 60 and 90 percent of the way, then the exact target. A duration of 0
// skips the loop and its division.
Routine Canvas_UnlockMoney::coSlide(float target, float duration) {
    const float start = m_slider->Value();
    for (float elapsed = Time::DeltaTime(); elapsed < duration; elapsed += Time::DeltaTime()) {
        m_slider->SetValue(Lerp(start, target, elapsed / duration));
        co_await NextFrame{};
    }
    m_slider->SetValue(target);
}

}  // namespace Game
