/*
 * Injects raw pointer, touch, wheel and key events into Input and checks what it reports after
 * Step, which plays one frame. Injected events wait for a Step, and presses, releases and wheel
 * turns are gone again one frame later. The last test checks how Screen derives its size and scale
 * from the window.
 */
#include "engine/input/Input.h"

#include "engine/input/Screen.h"
#include "support/EngineTest.h"

using namespace Engine;
using enum InputEvent::Kind;

namespace {

using InputTest = Testing::EngineTest;

TEST_F(InputTest, TwoTapsWithinOneFrameAreBothSeen) {
    for (const Vec2& at : {Vec2(10, 20), Vec2(300, 400)}) {
        Input::Inject({PointerDown, at});
        Input::Inject({PointerUp, at + 1.0f});
    }
    // Four events are waiting, yet a Step stops short of the second press: one frame reports the
    // whole tap at (10, 20), the next the one at (300, 400).
    for (const Vec2& at : {Vec2(10, 20), Vec2(300, 400)}) {
        Step();
        EXPECT_TRUE(Input::WasPointerPressed() && Input::WasPointerReleased() && !Input::IsPointerHeld());
        EXPECT_EQ(Input::PressPosition(), at);
        EXPECT_EQ(Input::PointerPosition(), at + 1.0f);
    }
    Step();
    EXPECT_FALSE(Input::WasPointerPressed() || Input::WasPointerReleased());
}

TEST_F(InputTest, OnlyTheFirstFingerIsThePrimaryPointer) {
    Input::Inject({TouchDown, {100, 100}, 7});
    Step();
    Input::Inject({TouchDown, {200, 100}, 8});
    Input::Inject({TouchMove, {210, 100}, 8});
    Input::Inject({TouchMove, {230, 105}, 8});
    Step();
    ASSERT_EQ(Input::Touches().size(), 2u);
    // The moves of a frame add up: (200, 100) to (210, 100) to (230, 105) makes (30, 5).
    EXPECT_EQ(Input::Touches()[1].delta, Vec2(30, 5));
    EXPECT_FALSE(Input::WasPointerPressed());
    EXPECT_EQ(Input::PointerPosition(), Vec2(100, 100));

    Input::Inject({TouchUp, {100, 100}, 7});
    Step();
    EXPECT_TRUE(Input::WasPointerReleased());
    EXPECT_EQ(Input::Touches()[0].delta, Vec2());
    Input::Inject({TouchMove, {300, 300}, 8});
    Step();
    EXPECT_FALSE(Input::IsPointerHeld());
}

TEST_F(InputTest, WheelAndKeysLastOneFrame) {
    Input::Inject({.kind = Wheel, .wheel = 1});
    Input::Inject({.kind = Wheel, .wheel = 2});
    Input::Inject({.kind = KeyDown, .key = Key::Back});
    Step();
    EXPECT_EQ(Input::Wheel(), 3);
    EXPECT_TRUE(Input::WasBackPressed());
    EXPECT_FALSE(Input::WasKeyPressed(Key::Space));
    Step();
    EXPECT_EQ(Input::Wheel(), 0);
    EXPECT_FALSE(Input::WasBackPressed());
}

TEST_F(InputTest, TheScreenAlwaysHoldsTheReferenceSize) {
    // The scale is the smaller of width / 720 and height / 1280: 360 x 840 gives 0.5, not 0.66,
    // hence 720 x 1680. An empty window keeps the result of the row before it, so the order of
    // rows matters.
    for (const auto& [window, screen] : {std::pair{Vec2(360, 840), Vec2(720, 1680)},
                                         {Vec2(1920, 640), Vec2(3840, 1280)},
                                         {Vec2(0, 0), Vec2(3840, 1280)}}) {
        Screen::Resize(window);
        EXPECT_EQ(Screen::Size(), screen);
        EXPECT_EQ(Screen::Scale(), 0.5f);
    }
}

}  // namespace
