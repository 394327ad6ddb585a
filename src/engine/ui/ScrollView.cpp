/*
 * Scrolls by writing the content's anchored y, which is also where the current offset is read
 * from. Pointer and wheel handlers move the content at once. The frame update turns the drag
 * summed since the last update into a speed, and after release moves the content on while that
 * speed decays. Each of these moves ends in MoveTo, which clamps the offset and stops the glide at
 * either end.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Engine::Ui {
namespace {

constexpr float kWheelStep = 90;          ///< pixels
constexpr float kGlideRetention = 0.06f;  ///< the share of its speed that is left after a second
constexpr float kRestSpeed = 10;          ///< pixels a second
constexpr float kSpeedFollowRate = 20;    ///< per second: how quickly the measured speed follows the finger

}  // namespace

Element& ScrollView::Content() {
    if (!m_content) {
        GetElement();
        m_content = Element::Create(GetObject(), "Content")
                        .Place(Anchor::kTop, {}, {})
                        .SetAnchors(Anchor::kTopLeft, Anchor::kTopRight);
    }
    return *m_content;
}

float ScrollView::Offset() {
    return Content().AnchoredPosition().y;
}

void ScrollView::SetOffset(float offset) {
    m_velocity = 0;
    MoveTo(offset);
}

float ScrollView::MaxOffset() {
    return std::max(0.0f, Content().Size().y - Viewport().Size().y);
}

float ScrollView::VerticalNormalizedPosition() {
    const float range = MaxOffset();
    // An offset of 100 in a range of 400 gives 0.75. Content that fits has no range and counts as
    // at the top, which avoids dividing by 0.
    return range > 0 ? 1 - Clamp01(Offset() / range) : 1;
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
    SetOffset((1 - position) * MaxOffset());
}

void ScrollView::MoveTo(float offset) {
    const float allowed = std::clamp(offset, 0.0f, MaxOffset());
    if (allowed != offset) m_velocity = 0;
    Content().SetAnchoredPosition({Content().AnchoredPosition().x, allowed});
}

void ScrollView::OnDisable() {
    Widget::OnDisable();
    m_velocity = 0;
}

void ScrollView::Arrange() {
    // Clamps again after a change of size: at offset 300, a range shrunk to 200 moves the content
    // to 200.
    MoveTo(Offset());
}

void ScrollView::OnUpdate() {
    const float deltaTime = Time::UnscaledDeltaTime();
    if (deltaTime <= 0) return;
    // The sum is cleared even when nothing is held, so leftover drag can't add to the speed of a
    // later hold.
    if (const float dragged = std::exchange(m_dragged, 0); m_held) {
        // At 60 frames a second the speed moves a third of the way to the new reading; from 0.05
        // seconds a frame it takes the reading whole.
        m_velocity = Lerp(m_velocity, dragged / deltaTime, Clamp01(kSpeedFollowRate * deltaTime));
    } else if (std::abs(m_velocity) < kRestSpeed || Input::IsPointerHeld()) {
        m_velocity = 0;
    } else {
        // The power of the elapsed time makes the decay independent of the frame rate: 1000 falls
        // to 60 in a second, however many frames that takes.
        m_velocity *= std::pow(kGlideRetention, deltaTime);
        MoveTo(Offset() + m_velocity * deltaTime);
    }
}

void ScrollView::OnPointerDown(const PointerEvent&) {
    m_held = true;
    m_velocity = 0;
}

void ScrollView::OnPointerDrag(const PointerEvent& event) {
    const Element& viewport = Viewport();
    // Both points are converted to local units, so the content keeps up with the finger in a
    // scaled view.
    const float moved =
        viewport.ScreenToLocal(event.position).y - viewport.ScreenToLocal(event.position - event.delta).y;
    m_dragged += moved;
    MoveTo(Offset() + moved);
}

void ScrollView::OnPointerUp(const PointerEvent&) {
    m_held = false;
}

bool ScrollView::OnWheel(float steps) {
    // A positive step goes towards the top: one step from 200 leads to 110.
    SetOffset(Offset() - steps * kWheelStep);
    return true;
}

}  // namespace Engine::Ui
