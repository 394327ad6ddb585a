/*
 * Turns taps and drags into button, toggle and slider state, and raises events for it. A tap runs
 * OnClicked before onClick, so a Toggle has already switched and raised onValueChanged by the time
 * onClick is raised. The setters store the new value before raising, so a listener that reads it
 * back gets the new one.
 */
#include "engine/ui/Controls.h"

#include "engine/ui/Painter.h"

namespace Engine::Ui {
namespace {

constexpr float kSunkScale = 0.95f;
constexpr float kSinkDepth = 3;  ///< pixels
constexpr Color kPressedShade{0.92f, 0.92f, 0.92f};
constexpr Color kDisabledShade{0.62f, 0.62f, 0.62f};

}  // namespace

void Button::Click() {
    if (!IsLive() || !m_interactable) return;
    OnClicked();
    onClick.Raise();
}

void Button::Affect(PaintState& state) const {
    if (!m_interactable) {
        state.standIn = m_disabledSprite;
        if (!m_disabledSprite) state.Shade(kDisabledShade);
    } else if (m_pressed && m_sinks) {
        const Vec2 center = GetElement().ScreenRect().Center();
        // Keeps the centre in place while shrinking: a centre at 200 adds 10 to the shift, and 200
        // * 0.95 + 10 is 200 again. It needs the scale from before the next line changes it.
        state.shift += (center * (1 - kSunkScale) - Vec2(0, kSinkDepth)) * state.scale;
        state.scale *= kSunkScale;
        state.Shade(kPressedShade);
    }
}

void Toggle::SetOn(bool on) {
    if (std::exchange(m_on, on) == on) return;
    Arrange();
    onValueChanged.Raise(on);
}

void Toggle::Arrange() {
    if (m_checkmark) m_checkmark->SetActive(m_on);
}

void Slider::SetValue(float value) {
    // std::clamp would let NaN through, and NaN differs from itself, so every call would count as
    // a change.
    value = std::isnan(value) ? m_min : std::clamp(value, m_min, m_max);
    if (std::exchange(m_value, value) == value) return;
    MarkDirty();
    onValueChanged.Raise(value);
}

void Slider::SetRange(float min, float max) {
    m_min = min;
    m_max = std::max(min, max);
    MarkDirty();
    // Brings the old value into the new range: 0.5 becomes 2 after SetRange(2, 5), which raises
    // onValueChanged.
    SetValue(m_value);
}

float Slider::Fraction() const {
    return m_max > m_min ? (m_value - m_min) / (m_max - m_min) : 0;
}

void Slider::OnPointerDrag(const PointerEvent& event) {
    const Rect rect = GetElement().LocalRect();
    const Vec2 share = (GetElement().ScreenToLocal(event.position) - rect.min) / rect.Size();
    SetValue(Lerp(m_min, m_max, share[Axis()]));
}

void Slider::Arrange() {
    if (!m_fill) return;
    const float fraction = Fraction();
    const Sprite::Borders borders = m_fill->m_sprite.SliceBorders();
    Vec2 reach(1), ends;
    reach[Axis()] = fraction;
    // Adds back part of the borders: in a parent 100 long with borders of 20, a quarter is 25 + 15
    // = 40.
    ends[Axis()] = Vec2(borders.left + borders.right, borders.bottom + borders.top)[Axis()] * (1 - fraction);
    m_fill->SetEnabled(fraction > 0);
    m_fill->GetElement().SetPivot({}).SetAnchors({}, reach).SetSizeDelta(ends).SetAnchoredPosition({});
}

}  // namespace Engine::Ui
