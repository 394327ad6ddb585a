/*
 * Turns the pointer into a floating joystick and reports it on the input channel. UIJoystick reads
 * the pointer at each update and calls Press, Steer and Release, with which FloatingStick moves
 * its base and knob and raises the events. Press sets the neutral position from which Steer
 * measures, so it must come first.
 */
#include "foundation/toolkit_core/UIJoystick.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Layer.h"
#include "engine/ui/Pointer.h"

using namespace Engine;

namespace Wrenfield::StackyardEngine::Actors {

void FloatingStick::OnCreate() {
    _initialOpacity = _background->m_alpha;
    // The knob must be the first child of the background, and at() throws when there is none.
    _knob = _background->GetObject().Children().at(0);
    inputChannel->SetActiveInput.Add(this, [this](bool active) { GetObject().SetActive(active); });
    _background->GetObject().SetActive(false);
}

void FloatingStick::Press(Vec2 position) {
    inputChannel->OnPointerDown();
    _background->GetObject().SetActive(true);
    _background->m_alpha = _pressedOpacity;
    PlaceBase(position);
}

void FloatingStick::Steer(Vec2 position) {
    Vec2 offset = ClampLength(position - _neutralPosition, _maxRange);
    if (!_horizontalAxisEnabled) offset.x = 0;
    if (!_verticalAxisEnabled) offset.y = 0;

    const Vec2 knobPosition = _neutralPosition + offset;
    // The base moves to the knob, so the next steer measures its offset from there.
    if (_isCenterDynamic) PlaceBase(knobPosition);
    _knob->SetPosition(Vec3(knobPosition, 0));

    _touchTime += Time::DeltaTime();
    if (_horizontalAxisEnabled || _verticalAxisEnabled) {
        inputChannel->OnJoystickUpdated({EvaluateInputValue(offset.x), EvaluateInputValue(offset.y)});
    }
}

void FloatingStick::Release() {
    inputChannel->OnPointerUp();
    // Only Steer adds to _touchTime, so this is the time steered since the last release.
    if (_touchTime <= TAP_THRESHOLD) inputChannel->OnTap();
    _touchTime = 0;
    // Tells the mover to stop, as the last steer may have left a pull standing.
    inputChannel->OnJoystickUpdated(Vec2(0));

    if (!_knob) return;  // stopped before it was ever shown
    _knob->SetPosition(Vec3(_neutralPosition, 0));
    _background->m_alpha = _initialOpacity;
    _background->GetObject().SetActive(false);
}

void FloatingStick::PlaceBase(Vec2 position) {
    _neutralPosition = position;
    _background->GetObject().SetPosition(Vec3(position, 0));
}

float FloatingStick::EvaluateInputValue(float offset) const {
    // With a range of 100, an offset of 50 gives 0.5. A range of 0 gives 0 and avoids the
    // division.
    return _maxRange == 0 ? 0 : std::clamp(offset / _maxRange, -1.0f, 1.0f);
}

void UIJoystick::OnUpdate() {
    // The interface is asked only when a press or a steer could follow: that takes a search of its widgets.
    const bool pressed = Input::WasPointerPressed();
    // While a held pointer is over the interface no steer follows, and the last value reported
    // stands.
    if ((pressed || (Input::IsPointerHeld() && _isTouchStart)) && !Ui::IsPointerOverInterface()) {
        if (pressed) {
            _isTouchStart = true;
            Press(Input::PressPosition());
        }
        if (Input::IsPointerHeld() && _isTouchStart) Steer(Input::PointerPosition());
    }
    // Last, or a press and its release in one frame would leave the stick down.
    if (Input::WasPointerReleased()) OnStop();
}

void UIJoystick::OnStop() {
    _isTouchStart = false;
    Release();
}

}  // namespace Wrenfield::StackyardEngine::Actors
