/*
 * Builds small grounds with obstacles in a headless engine and checks how agents plan and walk
 * over them, how the mesh follows what is raised, moved or destroyed, and how an animation runs
 * along a spline. The usual course is to raise the areas, spawn an agent, give it a destination
 * and let the shared Finish step the engine until the path is gone. One test compares surfaces
 * directly, without agents. Equality is exact where an arrival or a repeated run has to match, and
 * has a tolerance where geometry or frame length leaves a remainder.
 */
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Surface.h"
#include "engine/spline/Spline.h"
#include "support/EngineTest.h"

using namespace Engine;
using Testing::Near;

namespace {

// An upright rectangle on the ground, given by its centre and full sizes. The same value raises
// the area and later tells whether an agent trespassed on it, so the two cannot disagree.
struct Block {
    float x, z, width, depth;

    // Height is ignored, and a point exactly on an edge is outside: with x = 10 and width = 8, an
    // x of 6.01 is inside and 6 is not.
    bool Contains(Vec3 point) const { return std::abs(point.x - x) < width / 2 && std::abs(point.z - z) < depth / 2; }
};

// Raises an obstacle unless the caller names another component, such as NavGround, whose m_size
// takes width and depth. The object is returned so that a test can move or destroy it later.
template <class Area = NavObstacle>
Object& Raise(Block block) {
    Object& object = Object::Create("area");
    object.SetPosition({block.x, 0, block.z});
    object.AddComponent<Area>().m_size = {block.width, block.depth};
    return object;
}

NavAgent& Spawn(Vec3 position) {
    Object& object = Object::Create("walker");
    object.SetPosition(position);
    return object.AddComponent<NavAgent>();
}

class Routes : public Testing::EngineTest {
protected:
    /// The distance walked. The walk has to end, at no more than the agent's speed, outside the blocks.
    float Finish(NavAgent& agent, const std::vector<Block>& blocks = {}) {
        float walked = 0;
        // The bound of 7200 frames is there for an agent that never arrives; the check for a path
        // after the loop then reports it.
        for (int frame = 0; frame < 60 * 120 && agent.HasPath(); ++frame) {
            const Vec3 before = agent.Position();
            Step();
            const float stride = glm::distance(before, agent.Position());
            walked += stride;
            const auto inside = [&](const Block& block) { return block.Contains(agent.Position()); };
            // A stride may be one frame's travel at the agent's speed, plus a thousandth for
            // rounding, which catches an agent that is set down at its goal instead of walking
            // there. The first bad frame ends the walk, so that the same failure is not repeated
            // for every frame after it.
            if (stride > agent.m_speed * Runtime::kHeadlessStep + 1e-3f || std::ranges::any_of(blocks, inside)) {
                ADD_FAILURE() << "jumped or trespassed at " << ::testing::PrintToString(agent.Position());
                break;
            }
        }
        EXPECT_FALSE(agent.HasPath());
        EXPECT_EQ(agent.Velocity(), Vec3());
        EXPECT_EQ(agent.RemainingDistance(), 0);
        return walked;
    }
};

TEST_F(Routes, EveryWalkEndsAtTheNearestPointThatCanBeReached) {
    // Four thin walls that close around (10, 0), from 6 to 14 in x and from -4 to 4 in z, so that
    // the ground between them is walkable but cut off.
    const std::vector<Block> yard{{10, 4, 8, 0.2f}, {10, -4, 8, 0.2f}, {6, 0, 0.2f, 8}, {14, 0, 0.2f, 8}};
    // A tolerance of zero also marks a route whose path must be complete; the others end at the
    // nearest point within reach. The lengths count on 0.3 units kept from obstacles: around the 2
    // by 10 block the path turns at x = -1.3 and 1.3, 5.3 to the side, which makes 10.2 + 2.6 +
    // 10.2 = 23. The ground's own edge has no such margin, so the goal at x = 500 ends at x = 20.
    const struct {
        const char* name;
        std::vector<Block> blocks;
        Vec3 to, end;
        float tolerance, length;
    } routes[] = {
        {"straight", {}, {10.123f, 0, 3.21f}, {10.123f, 0, 3.21f}, 0, 20.4f},
        {"nowhere", {}, {-10, 0, 0}, {-10, 0, 0}, 0, 0},
        {"to a point in the air", {}, {0, 7, 0}, {0, 0, 0}, 0, 10},
        {"around an obstacle", {{0, 0, 2, 10}}, {10, 0, 0}, {10, 0, 0}, 0, 23},
        {"through a gate", {{0, 13, 1, 14}, {0, -7.75f, 1, 24.5f}}, {10, 0, 0}, {10, 0, 0}, 0, 22.4f},
        {"off the mesh", {}, {500, 0, 3}, {20, 0, 3}, 0.01f, 30.1f},
        {"into an obstacle", {{10, 0, 8, 8}}, {12, 0, 3}, {12, 0, 4.3f}, 0.21f, 22.8f},
        {"to a walled-in point", yard, {13, 0, 1}, {14.4f, 0, 1}, 0.21f, 28.8f},
        {"beyond a wall from side to side", {{0, 0, 1, 50}}, {10, 0, 8}, {-0.8f, 0, 8}, 0.21f, 12.2f},
    };
    for (const auto& route : routes) {
        SCOPED_TRACE(route.name);
        Restart();
        Raise<NavGround>({0, 0, 40, 40});
        for (const Block& block : route.blocks) Raise(block);
        NavAgent& agent = Spawn({-10, 0, 0});

        // Asked for before the agent sets out, so that the plan and the walk begin at the same
        // point and their ends can be compared.
        const std::optional<NavPath> path = agent.CalculatePath(route.to);
        ASSERT_TRUE(path && agent.SetDestination(route.to));
        EXPECT_EQ(path->isComplete, route.tolerance == 0);
        const float planned = agent.RemainingDistance();
        EXPECT_NEAR(planned, route.length, 0.6f);
        // The walk is held to the plan more tightly than the plan to the table, whose lengths are
        // rounded.
        EXPECT_NEAR(Finish(agent, route.blocks), planned, 0.1f);
        EXPECT_THAT(agent.Position(), Near(route.end, route.tolerance));
        EXPECT_EQ(agent.Position(), path->corners.back());
    }
}

TEST_F(Routes, WalksThroughACrowdedParkEndExactlyAndRepeatExactly) {
    std::vector<float> lengths[2];
    for (std::vector<float>& run : lengths) {
        // Both runs must draw the same random numbers for the comparison at the end to hold, so
        // each begins with a restart, and nothing else may draw in between.
        Restart();
        Raise<NavGround>({0, 0, 90, 110});
        // Stays one unit within the edges of the 90 by 110 ground, so only an obstacle can make a
        // destination unreachable.
        const auto anywhere = [] { return Vec3{Random::Float(-44, 44), 0, Random::Float(-54, 54)}; };
        std::vector<Block> blocks;
        for (int i = 0; i < 150; ++i) {
            const Vec3 at = anywhere();
            // The block is kept in the list as it is raised, so Finish checks against exactly what
            // stands in the park. Braces evaluate from left to right, which fixes the order of the
            // two draws.
            Raise(blocks.emplace_back(Block{at.x, at.z, Random::Float(0.2f, 6.0f), Random::Float(0.2f, 6.0f)}));
        }
        // An obstacle may cover the middle of the park, so the agent starts at the closest free
        // point instead.
        NavAgent& agent = Spawn(*NavMesh::NearestPoint({}, 10));
        agent.m_speed = 30;
        int complete = 0;
        for (int walk = 0; walk < 60; ++walk) {
            const Vec3 to = anywhere();
            const NavPath path = *agent.CalculatePath(to);
            agent.SetDestination(to);
            run.push_back(Finish(agent, blocks));
            EXPECT_EQ(agent.Position(), path.isComplete ? to : path.corners.back());
            complete += path.isComplete;
        }
        // Guards against a park so crowded that hardly any walk is complete, where the exact
        // arrivals would go untested.
        EXPECT_GT(complete, 40);
    }
    EXPECT_EQ(lengths[0], lengths[1]);
}

TEST_F(Routes, AgentsStepOutOfANewObstacleAndPlanAgainWhenOneComesGoesOrMoves) {
    Raise<NavGround>({0, 0, 40, 40});
    NavAgent &walker = Spawn({-10, 0, 0}), &stander = Spawn({-6, 0, 4});
    // The stander is in the area the walker crosses; without this, avoiding it could change the
    // walk.
    walker.m_avoidOthers = false;
    stander.m_isStopped = true;
    walker.SetDestination({10, 0, 0});
    RunFor(1);
    // Covers x from -9 to -1 and z from -5 to 5, and so comes down on both agents: the walker has
    // got to about x = -6.5 by now.
    const Block pen{-5, 0, 8, 10};
    Object& raised = Raise(pen);
    RunFor(0.6f);
    EXPECT_FALSE(pen.Contains(walker.Position()));
    // The nearest way out is over the edge at z = 5, and 0.3 of clearance gives 5.3. The stander
    // leaves although it is stopped and has no destination.
    EXPECT_THAT(stander.Position(), Near(Vec3(-6, 0, 5.3f), 0.21f));
    Finish(walker, {pen});
    EXPECT_EQ(walker.Position(), Vec3(10, 0, 0));

    // This goal lies inside the pen, so it comes within reach only when the pen moves away during
    // the walk.
    walker.SetDestination({-5, 0, 0});
    RunFor(1);
    raised.SetPosition({-5, 0, 12});
    Finish(walker);
    EXPECT_EQ(walker.Position(), Vec3(-5, 0, 0));

    // The goal is now the centre of the moved pen, which is destroyed before the next frame.
    walker.SetDestination({-5, 0, 12});
    raised.Destroy();
    Finish(walker);
    EXPECT_EQ(walker.Position(), Vec3(-5, 0, 12));
}

TEST_F(Routes, AnAgentFindsTheMeshWheneverAndHoweverItIsPlaced) {
    NavAgent& agent = Spawn({});
    // There is no mesh yet, so the warp reports failure, but the place is kept: once ground
    // exists, the agent is drawn from x = 31 to the annex's edge at x = 30.
    EXPECT_FALSE(agent.Warp({31, 0.5f, 0}));
    EXPECT_FALSE(agent.SetDestination({}));
    Raise<NavGround>({0, 0, 20, 20});
    Object& annex = Raise<NavGround>({20, 0, 20, 4});
    EXPECT_TRUE(agent.IsOnMesh());
    Step();
    EXPECT_THAT(agent.Position(), Near(Vec3(30, 0, 0), 1e-3f));

    agent.SetDestination({});
    // Moved from outside in the middle of a walk, the agent keeps its destination and goes on from
    // the new place, 5 units away.
    agent.GetObject().SetPosition({0, 0, 5});
    Step();
    EXPECT_NEAR(Finish(agent), 5, 0.1f);

    agent.SetDestination({9, 0, 9});
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.HasPath() || agent.SetDestination({}));
    // The agent stands at the origin. Keeping that as its local position under the annex puts it
    // at x = 20 in the world, which leaves 5 units to the goal at x = 15.
    agent.GetObject().SetParent(&annex, Keep::Local);
    agent.SetEnabled(true);
    agent.SetDestination({15, 0, 0});
    EXPECT_NEAR(Finish(agent), 5, 0.01f);

    EXPECT_FALSE(agent.Warp({200, 0, 0}) || agent.IsOnMesh());
    // The ground ends at z = 10, 3 units from the point: too far for a reach of 2, but not for one
    // of 4.
    EXPECT_FALSE(NavMesh::NearestPoint({0, 0, 13}, 2));
    EXPECT_THAT(*NavMesh::NearestPoint({0, 0, 13}, 4), Near(Vec3(0, 0, 10), 1e-3f));
}

// The mesh follows the grounds from the first frame, so that a walker who comes later finds it ready.
TEST_F(Routes, TheMeshIsKeptUpBeforeAnybodyWalks) {
    Raise<NavGround>({0, 0, 20, 20});
    Step();
    NavAgent& agent = Spawn({});
    EXPECT_TRUE(agent.Warp({12, 0, 0}));
    EXPECT_THAT(agent.Position(), Near(Vec3(10, 0, 0), 1e-3f));
}

TEST_F(Routes, AnAgentStopsTurnsAndHaltsShortAsItIsSet) {
    Raise<NavGround>({0, 0, 40, 40});
    NavAgent& agent = Spawn({});
    agent.m_stoppingDistance = 2;
    agent.SetDestination({10, 0, 0});
    RunFor(0.5f);
    EXPECT_THAT(agent.Velocity(), Near(Vec3(3.5f, 0, 0), 1e-3f));
    // Heading along x means a yaw of 90 degrees. After half a second the agent has turned only 60,
    // though it already moves at full speed.
    EXPECT_NEAR(EulerAngles(agent.GetObject().Rotation()).y, 60, 0.5f);
    agent.m_isStopped = true;
    RunFor(5);
    // Half a second at 3.5 units a second leaves 10 - 1.75 = 8.25. Stopping holds the path for
    // five seconds without using any of it up.
    EXPECT_NEAR(agent.RemainingDistance(), 8.25f, 1e-3f);
    agent.m_isStopped = false;
    Finish(agent);
    EXPECT_THAT(agent.Position(), Near(Vec3(8, 0, 0), 1e-3f));
}

TEST_F(Routes, AgentsThatAvoidPassEachOtherAndStillArrive) {
    Raise<NavGround>({0, 0, 40, 40});
    NavAgent &a = Spawn({-5, 0, 0}), &b = Spawn({5, 0, 0});
    a.SetDestination(b.Position());
    b.SetDestination(a.Position());
    float nearest = 10;
    EXPECT_TRUE(RunUntil([&] {
        nearest = std::min(nearest, glm::distance(a.Position(), b.Position()));
        return !a.HasPath() && !b.HasPath();
    }));
    EXPECT_GT(nearest, 0.7f);
    EXPECT_EQ(a.Position(), Vec3(5, 0, 0));
}

// The mesh is cut into tiles of 12.8 units from a corner on that grid, and a change rebuilds only the tiles within
// its reach: whatever came or went, and whatever was foreseen of it, the mesh must be the one that all of it would
// give if built afresh.
TEST_F(Routes, AMeshChangedPieceByPieceIsTheMeshBuiltAfresh) {
    using Navigation::Footprint;
    // Makes a footprint from a centre and two half axes at right angles, the second being the
    // first turned by a quarter. The y of a Vec2 stands for z here.
    const auto square = [](Vec2 center, Vec2 size, bool isObstacle, float degrees = 0) {
        const Vec2 along(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
        return Footprint{
            {center.x, 0, center.y}, along * (size.x / 2), Vec2(-along.y, along.x) * (size.y / 2), isObstacle};
    };
    const auto anywhere = [] { return Vec2(Random::Float(-19, 19), Random::Float(-19, 19)); };
    // The ground comes first, so the indices used by the changes below, all above zero, pick
    // obstacles.
    std::vector<Footprint> park{square({}, {40, 40}, false)};
    for (int i = 0; i < 40; ++i) {
        park.push_back(
            square(anywhere(), {Random::Float(0.2f, 5), Random::Float(0.2f, 5)}, true, Random::Float(0, 90)));
    }
    // The changes build on one another: each is applied to the park as the ones before it left it,
    // so their order decides which footprint an index means.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a wall on a tile's edge goes",
         [&] {
             // Reaches from x = 12.6 to 13.0, across the border between two tiles, so both have to
             // be rebuilt.
             park.push_back(square({12.8f, 3}, {0.4f, 9}, true));
         }},
        {"an obstacle goes", [&] { park.erase(park.begin() + 5); }},
        {"an obstacle moves a little", [&] { park[7].center.x += 0.15f; }},
        {"an obstacle turns", [&] { std::swap(park[9].halfX, park[9].halfZ); }},
        {"an obstacle beside a tile's edge comes",
         [&] {
             // The obstacle ends at x = -0.35, and with 0.3 of clearance the blocked ground ends
             // at -0.05, just short of the tile's edge at zero.
             park.push_back(square({-0.05f - 0.2f - 0.3f, -7}, {0.4f, 3}, true));
         }},
        {"ground beyond the others comes",
         [&] {
             park.push_back(square({30, 0}, {20, 4}, false));
         }},
        {"one obstacle comes and another goes",
         [&] {
             // Centred on a corner where four tiles meet.
             park.push_back(square({-12.8f, -12.8f}, {3, 3}, true, 45));
             park.erase(park.begin() + 3);
         }},
        {"raised ground comes",
         [&] {
             park.emplace_back(square({-10, 10}, {6, 6}, false)).center.y = 0.25f;
         }},
    };

    Navigation::Surface pieceByPiece;
    pieceByPiece.Update(park);
    std::vector<Vec3> spots;
    // The grid reaches a unit past the first ground on every side, and past the far end at x = 40
    // of the ground that comes later.
    for (float x = -21; x < 41; x += 0.31f) {
        for (float z = -21; z < 21; z += 0.31f) spots.push_back({x, 0, z});
    }
    bool isForeseenRight = false;
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(fmt::format("{}, foreseen {}", name, isForeseenRight ? "right" : "wrong"));
        const std::vector<Footprint> before = park;
        change();
        // Wrong: the change, and besides an obstacle that does not come, and another that moves a little.
        std::vector<Footprint> foreseen = park;
        // The exchange flips the flag and yields its old value, so the foresight is wrong for the
        // first change, right for the second, and so on in turn.
        if (!std::exchange(isForeseenRight, !isForeseenRight)) {
            foreseen.push_back(square({-6.4f, 6.4f}, {2, 1}, true, 30));
            foreseen[12].center.z -= 0.3f;
        }
        pieceByPiece.Foresee(foreseen);
        pieceByPiece.Foresee(before);  // no change: what was foreseen is kept
        const unsigned version = pieceByPiece.Version();
        pieceByPiece.Update(park);
        // An update counts as one new version, however many tiles it rebuilds.
        EXPECT_EQ(pieceByPiece.Version(), version + 1);
        Navigation::Surface afresh;
        afresh.Update(park);

        int differences = 0;
        // Counted instead of expected one by one, since there are some 27,000 spots and a bad tile
        // would flood the log.
        for (const Vec3& spot : spots)
            differences += pieceByPiece.NearestPoint(spot, 1) != afresh.NearestPoint(spot, 1);
        EXPECT_EQ(differences, 0);
        for (int walk = 0; walk < 40; ++walk) {
            const Vec3 from = spots[std::size_t(walk * 397) % spots.size()],
                       to = spots[std::size_t(walk * 911) % spots.size()];
            const std::optional<NavPath> a = pieceByPiece.FindPath(from, to), b = afresh.FindPath(from, to);
            ASSERT_EQ(a.has_value(), b.has_value());
            if (a) {
                EXPECT_EQ(a->corners, b->corners) << walk;
            }
        }
    }
    // The same footprints in another order are no change, so the version must stay.
    const unsigned version = pieceByPiece.Version();
    std::ranges::reverse(park);
    pieceByPiece.Update(park);
    EXPECT_EQ(pieceByPiece.Version(), version);
}

// Tiles keep ground that meets their edges, however small, so the whole mesh is sifted once more.
TEST_F(Routes, AnEnclosedSliverIsLeftOutWhereverItLies) {
    // Tile edges lie at multiples of 12.8, so 6.4 is the middle of a tile and 0 a border.
    const struct {
        const char* name;
        Vec2 at;
    } places[] = {{"inside a tile", {6.4f, 6.4f}}, {"across a tile's edge", {0, 6.4f}}, {"at a tile's corner", {0, 0}}};
    for (const auto& [name, at] : places) {
        SCOPED_TRACE(name);
        Restart();
        Raise<NavGround>({0, 0, 40, 40});
        // The walls' centres lie 0.9 from the middle and their inner faces 0.7. They are long
        // enough to overlap at the corners, so the walkable patch within has no way out.
        constexpr float kInside = 1.4f, kWall = 0.4f, kOffset = (kInside + kWall) / 2;
        for (const float side : {-1.0f, 1.0f}) {
            Raise({at.x + side * kOffset, at.y, kWall, kInside + 2 * kWall});
            Raise({at.x, at.y + side * kOffset, kInside + 2 * kWall, kWall});
        }
        const std::optional<Vec3> nearest = NavMesh::NearestPoint({at.x, 0, at.y}, 5);
        ASSERT_TRUE(nearest);
        EXPECT_GT(glm::distance(Vec2(nearest->x, nearest->z), at), kInside / 2 + kWall);
    }
}

TEST_F(Routes, APathAnimationCoversItsSplineEvenlyInItsTimeAndReportsOnce) {
    Object& track = Object::Create("track");
    track.SetPosition({100, 0, 0});
    auto& spline = track.AddComponent<Spline>();
    // The knots are spaced unevenly, about 2, 10 and 11.7 units apart in a straight line, so
    // giving each stretch the same time would show as uneven strides.
    spline.m_knots = {{0, 0, 0}, {2, 0, 0}, {10, 0, 6}, {0, 0, 12}};
    auto& flight = Object::Create("balloon").AddComponent<PathAnimation>();
    flight.m_spline = spline;
    flight.m_duration = 2;
    int completions = 0;
    flight.onCompleted.Add(&m_owner, [&] { ++completions; });

    flight.Restart();
    EXPECT_EQ(flight.Position(), Vec3(100, 0, 0));
    float nearestToKnot = 10;
    // One frame short of the two seconds, so the completion must not have been reported yet.
    for (int frame = 0; frame < 119; ++frame) {
        const Vec3 before = flight.Position();
        Step();
        ASSERT_NEAR(glm::distance(before, flight.Position()), 0.205f, 0.015f) << frame;
        nearestToKnot = std::min(nearestToKnot, glm::distance(flight.Position(), Vec3(110, 0, 6)));
    }
    // With strides of about 0.205, some frame falls within half a stride of the knot if the curve
    // runs through it.
    EXPECT_LT(nearestToKnot, 0.11f);
    EXPECT_EQ(completions, 0);
    RunFor(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(flight.Position(), Vec3(100, 0, 12));
}

}  // namespace
