/*
 * Turns taps, stick and wheel movements into injected input events, and runs the frames they need.
 * Time passes only in Step, whose callback may throw, so a gesture can end halfway with the
 * pointer still down; LetGo then releases it.
 */
#include "playtest/campaign/Hand.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Element.h"
#include "engine/ui/ScrollView.h"

using namespace Engine;
using Kind = InputEvent::Kind;

namespace Playtest {
namespace {

constexpr float kPauseAfterTap = 0.5f;    ///< seconds
constexpr float kPauseAfterTurn = 0.05f;  ///< seconds
constexpr float kFullTilt = 100;          ///< pixels; no less than the stick's range

/// Below the keeper, clear of the display's buttons and of the pens'.
Vec2 ThumbRest() {
    return Screen::Size() * Vec2(0.5f, 0.28f);
}

Vec2 CenterOf(const Ui::Widget& widget) {
    return widget.GetElement().ScreenRect().Center();
}

}  // namespace

double Hand::Now() const {
    return double(m_frames) * Runtime::kHeadlessStep;
}

void Hand::Step() {
    // Counted before the frame runs, so that the callback reads a clock that includes it, and a
    // frame that throws is counted too.
    ++m_frames;
    m_runFrame();
}

void Hand::Wait(float seconds) {
    for (const double end = Now() + seconds; Now() < end;) Step();
}

void Hand::Steer(Vec2 tilt) {
    if (Input::IsPointerHeld()) {
        Input::Inject({Kind::PointerMove, ThumbRest() + tilt * kFullTilt});
    } else {
        // The press takes a frame of its own and leaves the tilt out; the pointer moves off the
        // thumb rest from the next call on.
        Input::Inject({Kind::PointerDown, ThumbRest()});
    }
    Step();
}

void Hand::LetGo() {
    if (!Input::IsPointerHeld()) return;
    Input::Inject({Kind::PointerUp, Input::PointerPosition()});
    Step();
}

bool Hand::IsParkCovered() const {
    return Input::IsPointerHeld() ? Ui::IsPointerOverInterface() : Ui::HitTest(ThumbRest()) != nullptr;
}

bool Hand::CanTap(const Ui::Button* button) {
    if (!button || !button->GetObject().IsActive() || !button->m_interactable) return false;
    const Vec2 center = CenterOf(*button);
    // The tap must land on this very button, so one that lies under a pop-up is refused.
    return Rect{{}, Screen::Size()}.Contains(center) && Ui::TapTarget(center) == &button->GetObject();
}

bool Hand::Tap(const Ui::Button* button) {
    if (!CanTap(button)) return false;
    Input::Inject({Kind::PointerDown, CenterOf(*button)});
    Step();
    LetGo();
    Wait(kPauseAfterTap);
    return true;
}

bool Hand::TapInList(Ui::ScrollView& list, const ButtonFinder& find) {
    // A list opens where it was left, so the button may be above.
    for (const float turn : {-1.0f, 1.0f}) {
        // Goes on until a turn of the wheel no longer moves the list: first down to its end, then
        // up through all of it.
        for (float before = -1; list.Offset() != before;) {
            if (Tap(find())) return true;
            before = list.Offset();
            Input::Inject({Kind::PointerMove, CenterOf(list)});
            Input::Inject({.kind = Kind::Wheel, .wheel = turn});
            Wait(kPauseAfterTurn);
        }
    }
    return false;
}

}  // namespace Playtest
