/*
 * Turns gestures into pointer, wheel and key events injected into the current runtime. Play runs
 * one frame after its event, so a tap takes two frames, with the press and the release in separate
 * ones.
 */
#include "support/Gestures.h"

#include "engine/core/Runtime.h"
#include "engine/input/Screen.h"
#include "engine/ui/Interface.h"
#include "engine/ui/ScrollView.h"

using namespace Engine;

namespace Testing {
namespace {

void Play(const InputEvent& event) {
    Input::Inject(event);
    Runtime::Current().Step();
}

}  // namespace

Vec2 ScreenCenter(Object& object) {
    GetSystem<Ui::Interface>().Settle();
    return Ui::Element::Of(object).ScreenRect().Center();
}

void Press(Vec2 position) {
    Play({InputEvent::Kind::PointerDown, position});
}

void MovePointer(Vec2 position) {
    Play({InputEvent::Kind::PointerMove, position});
}

void Release() {
    Play({InputEvent::Kind::PointerUp, Input::PointerPosition()});
}

void Tap(Vec2 position) {
    Press(position);
    Release();
}

bool Tap(Object& object) {
    const Vec2 center = ScreenCenter(object);
    // The tap target must be the object itself: a child or an overlay that takes the tap makes
    // this false.
    if (!Rect{{}, Screen::Size()}.Contains(center) || Ui::TapTarget(center) != &object) return false;
    Tap(center);
    return true;
}

void Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    // Starts at 1 because the press is already at `from`: with 10 frames from x 0 to 100, the
    // moves go to 10, 20 and so on up to 100.
    for (int frame = 1; frame <= frames; ++frame) MovePointer(Lerp(from, to, float(frame) / float(frames)));
    Release();
}

void Scroll(Vec2 position, float steps) {
    // Injected without a frame of its own, so the move and the wheel turn go into the same step.
    Input::Inject({InputEvent::Kind::PointerMove, position});
    Play({.kind = InputEvent::Kind::Wheel, .wheel = steps});
}

bool ScrollTo(Object& object) {
    auto* view = object.GetComponentInParents<Ui::ScrollView>();
    constexpr int kMaxSteps = 500;
    for (int step = 0; step < kMaxSteps && view && object.IsActive(); ++step) {
        const Vec2 center = ScreenCenter(object);
        const Rect sight = view->Viewport().ScreenRect();
        if (center.y >= sight.min.y && center.y <= sight.max.y) return true;
        const float before = view->Offset();
        Scroll(sight.Center(), center.y > sight.max.y ? 1 : -1);
        // An unchanged offset means that the view scrolls no further this way, so more turns would
        // not help.
        if (view->Offset() == before) break;
    }
    return false;
}

void PressKey(Key key) {
    Play({.kind = InputEvent::Kind::KeyDown, .key = key});
}

}  // namespace Testing
