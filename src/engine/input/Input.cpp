/*
 * Turns queued events into a snapshot of input that the game polls during a frame. Inject only
 * appends to the queue; the state changes when Step runs in the Input phase, which clears what
 * belonged to the last frame and then applies events in order. The mouse and the primary finger
 * drive one shared pointer through SetHeld.
 */
#include "engine/input/Input.h"

#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/System.h"

namespace Engine {
namespace {

class InputState : public System {
public:
    void Step(Phase phase) override {
        if (phase != Phase::Input) return;
        pressed = released = false;
        wheel = 0;
        keys.clear();
        for (Touch& touch : touches) touch.delta = {};
        // Down, up, down in the queue: the first two are applied now and the second down waits for
        // the next Step, as do keys and wheel steps behind the release. The release itself is
        // still popped.
        for (; !queue.empty() && !released; queue.pop_front()) Apply(queue.front());
    }

    std::deque<InputEvent> queue;
    bool pressed = false, held = false, released = false;
    Vec2 position, pressPosition;
    std::vector<Touch> touches;
    float wheel = 0;
    std::vector<Key> keys;

private:
    void Apply(const InputEvent& event) {
        using enum InputEvent::Kind;
        switch (event.kind) {
            case PointerDown:
            case PointerMove:
            case PointerUp:
                // While a finger drives the pointer, mouse events are dropped.
                if (m_primaryFinger) return;
                position = event.position;
                if (event.kind != PointerMove) SetHeld(event.kind == PointerDown);
                return;
            case TouchDown:
            case TouchMove:
            case TouchUp: return ApplyTouch(event);
            case Wheel: wheel += event.wheel; return;
            case KeyDown: return keys.push_back(event.key);
        }
    }

    void ApplyTouch(const InputEvent& event) {
        auto touch = std::ranges::find(touches, event.fingerId, &Touch::fingerId);
        if (touch == touches.end()) {
            if (event.kind != InputEvent::Kind::TouchDown) return;
            // Only a finger that lands with no other down and no mouse button held becomes
            // primary. If it lifts while a second stays, the second does not take over.
            if (touches.empty() && !held) m_primaryFinger = event.fingerId;
            touch = touches.insert(touch, {event.fingerId, event.position});
        }
        // Adds up over a frame: moves from x 10 to 14 to 19 give 4 + 5 = 9. A new finger starts at
        // the event's position, so it adds 0.
        touch->delta += event.position - touch->position;
        touch->position = event.position;

        const bool lifted = event.kind == InputEvent::Kind::TouchUp;
        // The iterator is dead from here on, so what follows reads the event alone.
        if (lifted) touches.erase(touch);
        if (m_primaryFinger != event.fingerId) return;
        position = event.position;
        SetHeld(!lifted);
        if (lifted) m_primaryFinger.reset();
    }

    void SetHeld(bool down) {
        // A repeated down or up is no change and sets no flag. Callers set position first, since a
        // press copies it.
        if (std::exchange(held, down) == down) return;
        (down ? pressed : released) = true;
        if (down) pressPosition = position;
    }

    std::optional<int> m_primaryFinger;
};

InputState& State() {
    return GetSystem<InputState>();
}

}  // namespace

void Input::Inject(const InputEvent& event) {
    State().queue.push_back(event);
}

bool Input::WasPointerPressed() {
    return State().pressed;
}

bool Input::IsPointerHeld() {
    return State().held;
}

bool Input::WasPointerReleased() {
    return State().released;
}

Vec2 Input::PointerPosition() {
    return State().position;
}

Vec2 Input::PressPosition() {
    return State().pressPosition;
}

// A view of the live list, so do not keep it past the next Step, which may add or erase fingers.
std::span<const Touch> Input::Touches() {
    return State().touches;
}

float Input::Wheel() {
    return State().wheel;
}

bool Input::WasKeyPressed(Key key) {
    return std::ranges::count(State().keys, key) > 0;
}

void Input::TakeKeysAndWheel() {
    State().keys.clear();
    State().wheel = 0;
}

}  // namespace Engine
