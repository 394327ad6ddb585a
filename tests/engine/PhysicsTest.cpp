/*
 * Checks the movement of characters, the notices of triggers and the behaviour of rigid bodies in
 * a small world with a floor and one character, the keeper. Tests place solids or trigger pads,
 * then move the keeper by Walk or by setting its position and step the engine so that physics can
 * respond. Ears on the keeper and the pads write down what each side is told, and the tests
 * compare those lists in order.
 */
#include "engine/core/Random.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Testing::Near;

namespace {

using Notices = std::vector<std::string>;

// Writes down enters and exits by the other object's name, in the order they come, and only counts
// stays.
class Ear : public Component {
public:
    std::function<void()> m_onEnter;
    int m_stays = 0;

    // Hands over the notices and leaves the list empty, so each call covers only what was heard
    // since the last.
    Notices Take() { return std::exchange(m_heard, {}); }

private:
    void OnTriggerEnter(Collider& other) override {
        m_heard.push_back("enter " + other.GetObject().Name());
        // Runs after the notice is written down and as the last thing here, because the callback
        // may hide or destroy this very object.
        if (m_onEnter) m_onEnter();
    }
    void OnTriggerStay(Collider&) override { ++m_stays; }
    void OnTriggerExit(Collider& other) override { m_heard.push_back("exit " + other.GetObject().Name()); }

    Notices m_heard;
};

Object& Place(std::string name, Vec3 position) {
    Object& object = Object::Create(std::move(name));
    object.SetPosition(position);
    return object;
}

/// Two units high, on the ground.
Object& Wall(float x, float z, float width, float depth, float degrees = 0) {
    Object& wall = Place("wall", {x, 1, z});
    wall.SetRotation(Euler({0, degrees, 0}));
    wall.AddComponent<BoxCollider>().m_size = {width, 2, depth};
    return wall;
}

Ear& Pad(std::string name, Vec3 position) {
    Object& pad = Place(std::move(name), position);
    pad.AddComponent<BoxCollider>().m_isTrigger = true;
    return pad.AddComponent<Ear>();
}

// Four steep sides without a base, two units wide and six high. Too steep to be walked up.
std::shared_ptr<const Mesh> Pyramid() {
    return std::make_shared<Mesh>(
        Mesh{{{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}, {0, 6, 0}}, {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4}});
}

class Space : public Testing::EngineTest {
protected:
    Space() {
        // One unit thick and centred at -0.5, so its top is at y = 0.
        m_floor.AddComponent<BoxCollider>().m_size = {90, 1, 110};
        // Lifts the shape by one, so that the object's position is at the character's feet.
        m_controller.m_center = kUp;
    }

    /// As the keeper does: with a constant downward speed.
    void Walk(float x, float z, float seconds, float frameTime = Runtime::kHeadlessStep) {
        // Rounded to the nearest count, since a quotient just below a whole number would otherwise
        // lose a frame.
        for (long frames = std::lround(seconds / frameTime); frames > 0; --frames) {
            GetRuntime().Step(frameTime);
            m_controller.Move(Vec3(x, kGravity.y, z) * frameTime);
        }
    }

    // Members are made in the order of their declaration, so the keeper must come before the
    // components added to it.
    Object& m_floor = Place("floor", {0, -0.5f, 0});
    Object& m_keeper = Place("keeper", {});
    CharacterController& m_controller = m_keeper.AddComponent<CharacterController>();
    Ear& m_ear = m_keeper.AddComponent<Ear>();
};

TEST_F(Space, ACharacterLandsAndThenStandsPerfectlyStillOnLevelGroundAndOnASlope) {
    for (const float tilt : {0.0f, 20.0f}) {
        m_floor.SetRotation(Euler({tilt, 0, 0}));
        m_keeper.SetPosition({37.3f, 3, 1.7f});
        Walk(0, 0, 0.1f);
        EXPECT_FALSE(m_controller.IsGrounded());
        Walk(0, 0, 1);
        const Vec3 rest = m_keeper.Position();
        Walk(0, 0, 10);
        // On level ground not even a rounding error may build up over ten seconds; the slope is
        // allowed a trace.
        EXPECT_THAT(m_keeper.Position(), Near(rest, tilt == 0 ? 0 : 0.005f));
        EXPECT_THAT(Vec2(rest.x, rest.z), Near(Vec2(37.3f, 1.7f), 1e-4f));
        EXPECT_TRUE(m_controller.IsGrounded());
    }
}

TEST_F(Space, ACharacterSlidesEvenlyOverTheSeamsOfAWallAndRestsInItsCorner) {
    // Ten separate cubes whose faces line up at z = 0.5, where a character of radius 0.5 at z = 0
    // just touches them. Their seams must not catch it.
    for (int piece = 0; piece < 10; ++piece) Wall(float(piece), 1, 1, 1);
    Wall(9, 0, 1, 6);
    for (int frame = 0; frame < 100; ++frame) {
        Walk(4, 4, Runtime::kHeadlessStep);
        ASSERT_THAT(m_controller.Velocity(), Near(Vec3(4, 0, 0), 0.01f)) << frame;
    }
    Walk(4, 4, 1);
    // The end wall's face is at x = 8.5, less the radius of 0.5.
    EXPECT_THAT(m_keeper.Position(), Near(Vec3(8, 0, 0), 1e-3f));
    EXPECT_EQ(m_controller.Velocity(), Vec3());
    // Backs out of the corner past the wall's end at z = -3, after which the way along x is free
    // for 4 units.
    Walk(0, -4, 2);
    Walk(4, 0, 1);
    EXPECT_THAT(m_keeper.Position(), Near(Vec3(12, 0, -8), 1e-2f));
}

TEST_F(Space, ACharacterRoundsOrIsStoppedByEveryKindOfSolid) {
    Wall(0, 5, 1, 1, 30);
    Place("ball", {10, 1, 5}).AddComponent<SphereCollider>();
    Place("post", {20, 1, 5}).AddComponent<CapsuleCollider>();
    for (const bool convex : {false, true}) {
        auto& rock = Place("rock", {convex ? 30 : 40, 0, 5}).AddComponent<MeshCollider>();
        rock.m_mesh = Pyramid();
        rock.m_convex = convex;
    }
    for (const float x : {0.0f, 10.0f, 20.0f, 30.0f, 40.0f}) {
        // Slightly off centre, so that a round solid turns the walker to one side instead of
        // stopping it head on.
        m_keeper.SetPosition({x + 0.2f, 0, 0});
        Walk(0, 5, 3);
        const Vec3 end = m_keeper.Position();
        EXPECT_NEAR(end.y, 0, 0.01f) << x;
        if (x < 30) {
            EXPECT_GT(end.z, 10) << x;
            EXPECT_GT(std::abs(end.x - x), 0.95f) << x;
        } else {
            // The face leans away from z = 4 by one unit in six. A sphere of radius 0.5 whose
            // centre is 0.5 up touches it at about z = 3.58. It must stop there without climbing.
            EXPECT_NEAR(end.z, 3.57f, 0.05f) << x;
        }
    }
}

TEST_F(Space, NoDashLeavesAThinWalledYardOrGetsStuckInItsSharpCorners) {
    // The three walls form a closed triangle whose sharpest corner, near x = 13.7, measures 20
    // degrees.
    Wall(0, -3, 40, 0.05f);
    Wall(0, 2, 40, 0.05f, 20);
    Wall(-6, 0, 0.05f, 40);
    for (const float radius : {0.5f, 0.01f}) {
        m_controller.m_radius = radius;
        for (int dash = 0; dash < 150; ++dash) {
            m_keeper.SetPosition({});
            const float angle = Random::Float(0.0f, 2 * kPi);
            // At 40 units a second and a tenth of a second a frame, each move is 4 units, 80 times
            // a wall's thickness. A test of the end points alone would miss the wall.
            Walk(40 * std::cos(angle), 40 * std::sin(angle), 0.8f, 0.1f);
            const Vec3 end = m_keeper.Position();
            ASSERT_TRUE(end.x > -6 && end.z > -3 && end.z < 2 - end.x * std::tan(glm::radians(20.0f))) << dash;
            // Covers exactly the way back to the origin in one second, so a character that sticks
            // in a corner falls short.
            Walk(-end.x, -end.z, 1, 0.1f);
            ASSERT_THAT(m_keeper.Position(), Near(Vec3(), 0.02f)) << dash;
        }
    }
}

TEST_F(Space, WhatAppearsOnACharacterPushesItOutSidewaysTheShortestWay) {
    // Each wall is x, z, width and depth. The first begins at x = 0.2, so the radius of 0.5 puts
    // the character at -0.3. In the last, the short way along x leads into the neighbouring pen,
    // so the exit is along z, at 3.5 + 0.5 = 4.
    const struct {
        const char* name;
        std::vector<glm::vec4> walls;
        Vec3 end;
    } cases[] = {
        {"a wall's edge", {{0.7f, 0, 1, 8}}, {-0.3f, 0, 0}},
        {"a thin wall", {{0, -0.05f, 8, 0.2f}}, {0, 0, 0.55f}},
        {"a pen wider than it is high", {{1, 0, 12, 14}}, {-5.5f, 0, 0}},
        {"a pen against another", {{2, 0, 6, 7}, {-6, 0, 10, 7}}, {0, 0, 4}},
    };
    for (const auto& test : cases) {
        m_keeper.SetPosition({});
        Walk(0, 0, 0.1f);
        std::vector<Object*> walls;
        for (const glm::vec4& wall : test.walls) walls.push_back(&Wall(wall.x, wall.y, wall.z, wall.w));
        // A single frame has to be enough to get clear, and the push must not show up as velocity.
        Walk(0, 0, Runtime::kHeadlessStep);
        EXPECT_THAT(m_keeper.Position(), Near(test.end, 0.01f)) << test.name;
        EXPECT_EQ(m_controller.Velocity(), Vec3()) << test.name;
        for (Object* wall : walls) wall->Destroy();
        Step();
    }
}

TEST_F(Space, CharactersPassThroughEachOtherAndATriggerOneThroughWalls) {
    Wall(5, 0, 4, 4);
    auto& animal = Place("animal", {-2, 1, 0}).AddComponent<CharacterController>();
    Step(2);
    animal.Move({7, 0, 0});
    // The keeper at the origin does not hold the animal up. The wall does: its face is at x = 3,
    // less the radius of 0.5.
    EXPECT_THAT(animal.Position(), Near(Vec3(2.5f, 1, 0), 1e-3f));
    animal.m_isTrigger = true;
    animal.Move({2.5f, 0, 0});
    EXPECT_THAT(animal.Position(), Near(Vec3(5, 1, 0), 1e-3f));
}

TEST_F(Space, EveryKindOfTriggerNoticesABodyExactlyWithinItsShape) {
    // The places lie just within and just beyond contact for a keeper of radius 0.5 and a pad
    // scaled by 2. The box's corner is at (1, 1): from 1.3 it is 0.42 away and touches, from 1.4
    // it is 0.57 and does not.
    const struct {
        std::function<Collider&(Object&)> add;
        Vec3 inside, outside;
    } cases[] = {
        {[](Object& o) -> Collider& { return o.AddComponent<BoxCollider>(); }, {1.3f, 0, 1.3f}, {1.4f, 0, 1.4f}},
        {[](Object& o) -> Collider& { return o.AddComponent<SphereCollider>(); }, {1, 0, 1}, {1.1f, 0, 1.1f}},
        {[](Object& o) -> Collider& { return o.AddComponent<BoxCollider2D>(); }, {1, 0, 0.45f}, {1, 0, 0.55f}},
        {[](Object& o) -> Collider& {
             auto& capsule = o.AddComponent<CapsuleCollider>();
             capsule.m_axis = Axis::X;
             return capsule;
         },
         {2.4f, 0, 0},
         {0, 0, 1.6f}},
        {[](Object& o) -> Collider& {
             auto& mesh = o.AddComponent<MeshCollider>();
             mesh.m_mesh = Pyramid();
             mesh.m_convex = true;
             return mesh;
         },
         {2.4f, 0, 0},
         {2.6f, 0, 0}},
    };
    for (const auto& test : cases) {
        m_keeper.SetPosition(test.outside);
        Object& pad = Place("pad", kUp);
        pad.SetLocalScale(Vec3(2));
        test.add(pad).m_isTrigger = true;
        Ear& ear = pad.AddComponent<Ear>();
        Step(2);
        EXPECT_THAT(ear.Take(), IsEmpty()) << &test - cases;
        m_keeper.SetPosition(test.inside);
        RunFor(1);
        m_keeper.SetPosition(test.outside);
        Step(2);
        EXPECT_THAT(ear.Take(), ElementsAre("enter keeper", "exit keeper")) << &test - cases;
        EXPECT_NEAR(ear.m_stays, 49, 1);
        pad.Destroy();
    }
}

TEST_F(Space, HoweverAPairEndsEachSideThatIsStillActiveGetsAnExit) {
    // A pad that is hidden or destroyed is told nothing more; one that stays active hears the
    // keeper leave.
    const Notices none, keeperLeft{"exit keeper"};
    const struct {
        const char* name;
        std::function<void(Object&)> end;
        Notices padHears;
    } cases[] = {
        {"hidden", [](Object& pad) { pad.SetActive(false); }, none},
        {"destroyed", [](Object& pad) { pad.Destroy(); }, none},
        {"moved",
         [](Object& pad) {
             pad.SetPosition({9, 0, 9});
         },
         keeperLeft},
        {"shifted", [](Object& pad) { pad.GetComponent<Collider>()->m_center.y = 5; }, keeperLeft},
        {"disabled", [](Object& pad) { pad.GetComponent<Collider>()->SetEnabled(false); }, keeperLeft},
        {"removed", [](Object& pad) { pad.GetComponent<Collider>()->DestroyComponent(); }, keeperLeft},
    };
    // Each ending is tried between frames and also from within the pad's own enter notice, while
    // notices are still being given.
    for (const bool insideTheNotice : {false, true}) {
        for (const auto& test : cases) {
            SCOPED_TRACE(test.name);
            const Ref<Ear> pad = Pad("pad", {});
            if (insideTheNotice) pad->m_onEnter = [&] { test.end(pad->GetObject()); };
            Step(2);
            if (!insideTheNotice) test.end(pad->GetObject());
            Step(4);
            EXPECT_THAT(m_ear.Take(), ElementsAre("enter pad", "exit pad"));
            // The reference turns empty once the pad is destroyed, and then there is no list left
            // to look at.
            if (!pad) continue;
            const Notices heard = pad->Take();
            // Skips the enter that every pad hears first.
            EXPECT_EQ(Notices(heard.begin() + 1, heard.end()), test.padHears);
            pad->GetObject().Destroy();
            Step();
        }
    }
}

TEST_F(Space, ANoticeMayHideAnotherPadOrDestroyTheBody) {
    Ear &first = Pad("first", {}), &second = Pad("second", {}), &third = Pad("third", {});
    // The second pad is hidden before its own enter is due, so it must hear neither an enter nor
    // an exit.
    first.m_onEnter = [&] { second.GetObject().SetActive(false); };
    third.m_onEnter = [&] { m_keeper.Destroy(); };
    Step(4);
    EXPECT_THAT(first.Take(), ElementsAre("enter keeper", "exit keeper"));
    EXPECT_THAT(second.Take(), IsEmpty());
    EXPECT_THAT(third.Take(), ElementsAre("enter keeper", "exit keeper"));
}

TEST_F(Space, APadHiddenAndShownWithinAFrameIsEnteredAnew) {
    Ear& pad = Pad("pad", {});
    Step(2);
    // By the next step the pad overlaps the keeper as before, yet the pair must end and begin
    // again.
    pad.GetObject().SetActive(false);
    pad.GetObject().SetActive(true);
    Step(2);
    EXPECT_THAT(pad.Take(), ElementsAre("enter keeper", "exit keeper", "enter keeper"));
}

TEST_F(Space, ARigidBodyFallsIsDrivenToAWallAndNoticesOnItsWay) {
    Wall(20, 0, 1, 8);
    Ear& pad = Pad("pad", {14, 0.5f, 0});
    Place("tree", {17, 0.5f, 1.5f}).AddComponent<SphereCollider>();
    Object& ball = Place("ball", {10, 3, 0});
    ball.AddComponent<SphereCollider>();
    auto& body = ball.AddComponent<RigidBody>();
    // Keeps the feeler at the ball's side; a rolling ball would swing it round.
    body.m_freezeRotation = true;
    Object& feeler = ball.AddChild("feeler", {0, 0.2f, 1.5f});
    feeler.AddComponent<SphereCollider>().m_isTrigger = true;
    Ear& felt = feeler.AddComponent<Ear>();

    RunFor(2);
    EXPECT_THAT(ball.Position(), Near(Vec3(10, 0.5f, 0), 0.03f));
    // Drops whatever was heard during the fall.
    felt.Take();
    for (int frame = 0; frame < 180; ++frame) {
        // Only the sideways speed is set; the vertical speed is passed back so that gravity goes
        // on acting.
        body.SetVelocity({5, body.Velocity().y, 0});
        Step();
    }
    EXPECT_THAT(ball.Position(), Near(Vec3(19, 0.5f, 0), 0.1f));
    EXPECT_THAT(pad.Take(), ElementsAre("enter ball", "exit ball"));
    // The feeler may touch other things on the way, such as the wall at the end, so more notices
    // are allowed.
    EXPECT_THAT(felt.Take(), ::testing::IsSupersetOf({"enter tree", "exit tree"}));

    m_floor.Destroy();
    // Without a floor, a kinematic body must still hang where it is, and fall once it is no longer
    // kinematic.
    body.m_isKinematic = true;
    RunFor(1);
    EXPECT_NEAR(ball.Position().y, 0.5f, 0.03f);
    body.m_isKinematic = false;
    RunFor(1);
    EXPECT_LT(ball.Position().y, -3);
}

TEST_F(Space, BoundsFollowScaleAndRotationEvenWhileInactive) {
    Object& wall = Wall(3, 4, 2, 6, 90);
    // The width becomes 2 * 2 = 4, and the quarter turn lays it along z and the depth of 6 along
    // x. The negative scale must not swap minimum and maximum.
    wall.SetLocalScale({-2, 1, 1});
    wall.SetActive(false);
    const Bounds bounds = wall.GetComponent<Collider>()->WorldBounds();
    EXPECT_THAT(bounds.Min(), Near(Vec3(0, 0, 2), 1e-4f));
    EXPECT_THAT(bounds.Max(), Near(Vec3(6, 2, 6), 1e-4f));
}

}  // namespace
