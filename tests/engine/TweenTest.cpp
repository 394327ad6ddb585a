/*
 * Plays tweens on a single box through simulated time and checks where the box stands at chosen
 * moments. A test starts its tweens, lets frames pass with RunFor or Step, then compares position,
 * scale or a count kept by callbacks. GoogleTest builds the fixture anew for each test, so the box
 * and the counter start fresh.
 */
#include "engine/core/Time.h"
#include "engine/tween/FeedbackPlayer.h"
#include "engine/tween/TweenPlayer.h"
#include "support/EngineTest.h"

using namespace Engine;
using Testing::Near;

namespace {

class Tweens : public Testing::EngineTest {
protected:
    Object& m_box = Object::Create("box");
    int m_calls = 0;
};

TEST_F(Tweens, ARelativeYoyoGoesOutAndBack) {
    m_box.SetLocalPosition({1, 0, 0});
    Tween::LocalMove(m_box, {0, 2, 0}, 1)
        .SetRelative()
        .SetEase(Ease::InQuad)
        .SetLoops(Tween::kForever, Tween::Loop::Yoyo);
    // InQuad at half time gives 0.25, so the height is 2 * 0.25 = 0.5, then 2 after the full
    // second. The way back mirrors this, and the fifth sample shows the next round rising from 0
    // again.
    for (float height : {0.5f, 2.0f, 0.5f, 0.0f, 0.5f}) {
        RunFor(0.5f);
        EXPECT_THAT(m_box.Position(), Near(Vec3(1, height, 0), 1e-3f));
    }
}

TEST_F(Tweens, ALoopingSequencePlaysEveryStepOfEveryRound) {
    // A round lasts 1 + 0.5 + 0.5 = 2 seconds, as the joined scaling runs beside the jump and adds
    // nothing.
    const Tween sequence = Tween::Sequence(&m_box)
                               .Append(Tween::Jump(m_box, {4, 0, 0}, 3, 1, 1).SetEase(Ease::Linear))
                               .Join(Tween::Scale(m_box, Vec3(2), 0.5f))
                               .AppendInterval(0.5f)
                               .Append(Tween::LocalMove(m_box, {0, 0, 1}, 0.5f).SetRelative())
                               .AppendCallback([&] { ++m_calls; })
                               .SetLoops(2);
    for (int round = 0; round < 2; ++round) {
        RunFor(0.5f);
        // The second round must pass here too, so it starts from the first place and not from (4,
        // 0, 1).
        EXPECT_THAT(m_box.Position(), Near(Vec3(2, 3, 0), 1e-3f));
        EXPECT_THAT(m_box.LocalScale(), Near(Vec3(2), 1e-3f));
        EXPECT_EQ(m_calls, round);
        RunFor(1.5f);
    }
    EXPECT_EQ(m_box.Position(), Vec3(4, 0, 1));
    EXPECT_EQ(m_calls, 2);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(Tweens, CompleteCallsBackOnceAndKillNever) {
    Tween::Move(m_box, {5, 0, 0}, 1).OnComplete(&m_owner, [&] {
        ++m_calls;
        // Completing again from inside the callback must not call it a second time.
        Tween::CompleteAll(m_box);
        m_box.Destroy();
    });
    Tween::PunchScale(m_box, Vec3(1), 1);
    const Tween killed = Tween::Wait(&m_owner, 0.5f).OnComplete(&m_owner, [&] { m_calls += 10; });
    RunFor(0.1f);
    EXPECT_NE(m_box.LocalScale(), Vec3(1));
    killed.Kill();
    Tween::CompleteAll(m_box);
    EXPECT_EQ(m_box.Position(), Vec3(5, 0, 0));
    EXPECT_EQ(m_box.LocalScale(), Vec3(1));

    // The box was destroyed in the callback above, so a tween started on it now must not stay
    // active.
    const Tween orphan = Tween::Scale(m_box, Vec3(3), 1);
    RunFor(1);
    EXPECT_FALSE(orphan.IsActive());
    EXPECT_EQ(m_calls, 1);
}

TEST_F(Tweens, OnlyAnUnscaledTweenRunsWhileTimeStands) {
    int scaled = 0, unscaled = 0;
    // Floats of this size are 128 apart, so the exact odd end value would be lost if it went
    // through one.
    Tween::IntValue(&m_owner, 0, 2'000'000'001, 1, [&](int value) { scaled = value; });
    Tween::IntValue(&m_owner, 0, 2'000'000'001, 1, [&](int value) { unscaled = value; }).IgnoreTimeScale();
    Time::SetScale(0);
    RunFor(1);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 2'000'000'001);
}

TEST_F(Tweens, ReplayingHalfwayNeverDrifts) {
    auto& player = m_box.AddComponent<TweenPlayer>();
    player.m_build = [](Object& box) { return Tween::LocalMove(box, {1, 0, 0}, 1).SetRelative(); };
    auto& feedback = m_box.AddComponent<FeedbackPlayer>();
    feedback.m_effects.emplace_back();
    // Every replay interrupts a relative move after two frames. Without a return to the start
    // first, the leftover distance would add up and the box would end beyond 1.
    for (int i = 0; i < 3; ++i) {
        player.Replay();
        feedback.Play();
        Step(2);
        EXPECT_GT(m_box.LocalScale().x, 1.05f);
    }
    RunFor(2);
    EXPECT_EQ(m_box.Position(), Vec3(1, 0, 0));
    EXPECT_EQ(m_box.LocalScale(), Vec3(1));
}

}  // namespace
