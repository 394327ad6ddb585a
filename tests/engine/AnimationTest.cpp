/*
 * Tests the Animator on a small figure whose arm is moved by clips given as JSON. The fixture runs
 * the engine in headless steps, after which the tests look at the arm's place, the state and the
 * messages that an Ear on the same object has heard. Drawing matters in the test with a reach,
 * where the pose is set by DrawList::Build.
 */
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/render/DrawList.h"
#include "support/EngineTest.h"

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Testing::Near;

namespace {

// The transition to Wave names no "from" and can start in any state; the one to Move needs Idle
// and a State of exactly 12. Move also has a track for a part that the figure lacks.
constexpr std::string_view kClips = R"({
  "default": "Idle", "aliases": {"Walking": "Move"},
  "clips": {
    "Idle": {"length": 1, "loop": true},
    "Move": {"length": 1, "loop": true, "linear": true, "events": [[0, "Step"], [0.5, "Step"]],
             "tracks": {"arm": {"y": [[0, 0], [1, 64]], "rotate": [[0, 90]]}, "absent": {"x": [[0, 1]]}}},
    "Wave": {"length": 0.5, "next": "Idle", "events": [[0.5, "Done"]]}},
  "transitions": [{"to": "Wave", "trigger": "Greet"},
                  {"from": "Idle", "to": "Move", "parameter": "State", "min": 12, "max": 12}]})";

class Ear : public Component {
public:
    std::vector<std::string> m_heard;

private:
    void OnMessage(std::string_view message, const std::any&) override { m_heard.emplace_back(message); }
};

class Animation : public Testing::EngineTest {
protected:
    Animation() { m_animator.m_clips = ClipSet::FromJson(Json::Parse(kClips)); }

    Object& m_figure = Object::Create("figure");
    Object& m_arm = m_figure.AddChild("body").AddChild("arm", {1, 0, 1});
    Animator& m_animator = m_figure.AddComponent<Animator>();
    Ear& m_ear = m_figure.AddComponent<Ear>();
};

TEST_F(Animation, AClipMovesItsPartsAtItsSpeedAndLeavesThemAtRest) {
    m_animator.Play("Walking");
    m_animator.m_speed = 2;
    // At speed 2 this is about 2.25 seconds of the clip, a quarter into its third round. There y
    // is 16, and at 32 to the unit the arm is 0.5 further on. The events at 0, 0.5, 1, 1.5 and 2
    // make five.
    RunFor(1.125f - 0.5f * Runtime::kHeadlessStep);
    EXPECT_THAT(m_arm.Position(), Near(Vec3(1, 0, 1.5f), 0.04f));
    EXPECT_THAT(m_arm.Forward(), Near(kRight, 1e-4f));
    EXPECT_EQ(m_ear.m_heard.size(), 5u);

    m_animator.Play("Idle");
    Step();
    // Idle has no track for the arm, so it must go back to its rest and not keep the last pose.
    EXPECT_EQ(m_arm.Position(), Vec3(1, 0, 1));
    EXPECT_EQ(m_arm.Forward(), kForward);
}

TEST_F(Animation, TriggersAndParametersChooseTheState) {
    m_animator.SetTrigger("Greet");
    m_animator.SetInteger("State", 12);
    RunFor(0.4f);
    EXPECT_TRUE(m_animator.IsInState("Wave"));
    EXPECT_FALSE(m_animator.IsTriggerSet("Greet"));
    // Wave ends at 0.5 and leads to Idle. State is still 12, so Idle gives way to Move at once,
    // whose event at 0 is the one "Step".
    RunFor(0.2f);
    EXPECT_TRUE(m_animator.IsInState("Move"));
    EXPECT_THAT(m_ear.m_heard, ElementsAre("Done", "Step"));

    // A change that comes after quiet frames is seen as well.
    m_animator.SetInteger("State", 0);
    m_animator.Play("Idle");
    RunFor(0.5f);
    EXPECT_TRUE(m_animator.IsInState("Idle"));
    m_animator.SetInteger("State", 12);
    Step();
    EXPECT_TRUE(m_animator.IsInState("Move"));
    RunFor(0.5f);
    m_animator.SetTrigger("Greet");
    Step();
    EXPECT_TRUE(m_animator.IsInState("Wave"));
}

TEST_F(Animation, AFigureWithAReachIsPosedOnlyWhereItIsDrawnAndKeepsItsTimeAndEvents) {
    Object& eye = Object::Create("Camera");
    eye.SetPosition({0, 30, 0});
    eye.SetRotation(Euler({90, 0, 0}));
    eye.AddComponent<Camera>().m_lens.size = 5;  // sees 2.8 units to each side
    m_animator.m_reach = 1;
    m_animator.Play("Move");
    RunFor(0.25f);
    EXPECT_EQ(m_arm.Position(), Vec3(1, 0, 1)) << "nothing has drawn it";
    EXPECT_EQ(m_ear.m_heard.size(), 1u);
    DrawList::Build();
    EXPECT_THAT(m_arm.Position(), Near(Vec3(1, 0, 1.5f), 0.04f));

    m_figure.SetPosition({10, 0, 0});
    RunFor(0.5f);
    DrawList::Build();
    // At x 10 with a reach of 1 the figure comes no nearer than 9, far beyond 2.8. The arm keeps
    // its old pose while the event at 0.5 is still heard.
    EXPECT_THAT(m_arm.LocalPosition(), Near(Vec3(1, 0, 1.5f), 0.04f)) << "out of sight";
    EXPECT_EQ(m_ear.m_heard.size(), 2u);

    // The scale makes the reach 8, so it begins at x 2, inside the view. The clip stands at 0.75,
    // which gives 48 / 32 = 1.5 on top of the rest at 1.
    m_figure.SetLocalScale(Vec3(8));  // now it reaches into the view
    DrawList::Build();
    EXPECT_THAT(m_arm.LocalPosition(), Near(Vec3(1, 0, 2.5f), 0.04f));
}

TEST_F(Animation, WhatIsMissingOrBrokenIsLoggedAndPassedOver) {
    m_animator.Play("Fly");
    EXPECT_TRUE(m_animator.IsInState("Idle"));
    EXPECT_EQ(ClipSet::Load("no_such_set"), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("figure"), HasSubstr("animations/no_such_set.json")));
    // A "next" that names no clip of the set is refused when it is read, not when the clip ends.
    EXPECT_THROW(ClipSet::FromJson(Json::Parse(R"({"clips": {"A": {"length": 1, "next": "B"}}})")), JsonError);
}

}  // namespace
