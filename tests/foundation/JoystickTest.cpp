/*
 * Drives a joystick on a small canvas with injected pointer input and compares what it sends
 * through its input channel. The fixture keeps the last pull in m_value and strings the other
 * signals together in m_trace, so a test can check their order as well as their number. A last
 * test, without the fixture, checks where numbered slots of a stack lie.
 */
#include "engine/input/Input.h"
#include "engine/ui/Element.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layer.h"
#include "foundation/toolkit_core/RowColumnHeight.h"
#include "foundation/toolkit_core/UIJoystick.h"
#include "support/EngineTest.h"
#include "support/Gestures.h"

using namespace Engine;
using namespace Testing;
using namespace Wrenfield::StackyardEngine;

namespace {

// Lies outside the 100 by 100 button at the origin, so a press here reaches the stick.
constexpr Vec2 kStart{300, 400};

class Joystick : public EngineTest {
protected:
    // The background and the channel are set while the canvas is still being built, before the
    // first Step() runs the stick. The button blocks the pointer, which makes it the place where a
    // press must not steer.
    Joystick() {
        Object::Build("Canvas", [this](Object& canvas) {
            Ui::Layer::AddOverlay(canvas);
            m_base = Ui::Element::Create(canvas, "Base").GetObject();
            m_knob = Ui::Element::Create(*m_base, "Knob").GetObject();
            Object& button = Ui::Element::Create(canvas, "Button").Place({0, 0}, {0, 0}, {100, 100}).GetObject();
            button.AddComponent<Ui::Image>().m_blocksPointer = true;
            m_stick = canvas.AddComponent<Actors::UIJoystick>();
            m_stick->_background = m_base->AddComponent<Ui::Group>();
            m_stick->inputChannel = std::make_shared<Actors::InputChannel>();
        });
        Actors::InputChannel& channel = *m_stick->inputChannel;
        channel.JoystickUpdate.Add(&m_owner, [this](Vec2 value) { m_value = value; });
        channel.PointerDown.Add(&m_owner, [this] { m_trace += "down "; });
        channel.PointerUp.Add(&m_owner, [this] { m_trace += "up "; });
        channel.Tap.Add(&m_owner, [this] { m_trace += "tap "; });
        Step();
    }

    Ref<Actors::UIJoystick> m_stick;
    Ref<Object> m_base, m_knob;
    Vec2 m_value;
    std::string m_trace;
};

TEST_F(Joystick, SendsThePullAsAShareOfItsRadius) {
    EXPECT_FALSE(m_base->IsActive());
    Press(kStart);
    EXPECT_TRUE(m_base->IsActive());
    // The radius is 50, so a pull of 30 sends 0.6. The other two are 100 long and are shortened to
    // length 1 with their direction kept: {60, 80} becomes {0.6, 0.8}, and the knob stops 50 away
    // from the start.
    const std::pair<Vec2, Vec2> pulls[] = {{{30, 0}, {0.6f, 0}}, {{-100, 0}, {-1, 0}}, {{60, 80}, {0.6f, 0.8f}}};
    for (const auto& [pull, value] : pulls) {
        MovePointer(kStart + pull);
        EXPECT_THAT(m_value, Near(value, 1e-4f));
        EXPECT_THAT(Vec2(m_knob->Position()), Near(kStart + value * 50.0f, 0.01f));
    }
    m_stick->_verticalAxisEnabled = false;
    // The pointer hasn't moved, so the changed axis must take effect from the frame alone. The
    // horizontal part stays 0.6 and isn't stretched to full length.
    Step();
    EXPECT_THAT(m_value, Near(Vec2(0.6f, 0), 1e-4f));

    // Holding for 0.3 seconds makes the press too long for a tap, so the release sends only "up".
    RunFor(0.3f);
    Release();
    EXPECT_EQ(m_trace, "down up ");
    EXPECT_EQ(m_value, Vec2(0));
    EXPECT_FALSE(m_base->IsActive());
}

TEST_F(Joystick, APressOnTheInterfaceNeverSteers) {
    Drag({50, 50}, kStart);
    // The stick took no press, so there is no "down", yet the release is still reported, and as a
    // tap.
    EXPECT_EQ(m_trace, "up tap ");
}

TEST_F(Joystick, AStopLeavesItIdleUnderTheFinger) {
    Press(kStart);
    MovePointer(kStart + Vec2(40, 0));
    RunFor(0.3f);
    // The stop sends its own "up" and a zero pull. The finger is still down, so the next move must
    // be ignored, and the later release adds the second "up".
    m_stick->OnStop();
    MovePointer(kStart + Vec2(50, 0));
    EXPECT_EQ(m_value, Vec2(0));
    Release();
    EXPECT_EQ(m_trace, "down up up tap ");
}

TEST_F(Joystick, AClickWithinOneFrameDoesNotLeaveItDown) {
    // Both events wait for the same Step(), which has to handle the press before the release.
    Input::Inject({InputEvent::Kind::PointerDown, kStart});
    Input::Inject({InputEvent::Kind::PointerUp, kStart});
    Step();
    EXPECT_EQ(m_trace, "down up tap ");
    EXPECT_FALSE(m_base->IsActive());
}

TEST(StackSlots, FillColumnsThenRowsThenLayers) {
    using Helpers::StackyardHelper::GetPoint;
    const Interactables::RowColumnHeight crate{2, 3, 4, 1, 1, 1};
    // With 3 columns and 2 rows a layer holds 6 slots, centred on the origin. Slot 31 is 5 × 6 +
    // 1, hence layer 5, column 1, row 0; that is above the height of 4, which doesn't limit the
    // result.
    const std::pair<int, Vec3> slots[] = {
        {0, {-1, 0, -0.5f}}, {2, {1, 0, -0.5f}}, {3, {-1, 0, 0.5f}}, {6, {-1, 1, -0.5f}}, {31, {0, 5, -0.5f}}};
    for (const auto& [index, place] : slots) EXPECT_EQ(GetPoint(index, crate), place) << index;
    // Counts of 0 act as 1, so each slot is a layer of its own and slot 3 lies 3 × 0.5 along the
    // last axis passed.
    EXPECT_EQ(GetPoint(3, {0, 0, 1, 1, 1, 0.5f}, kRight, kUp, kForward), Vec3(0, 0, 1.5f));
}

}  // namespace
