/*
 * Times the engine's work without drawing: whole frames of a park with different crowds, the
 * renewal of the navigation mesh, and single path searches. Each benchmark builds a Park, which
 * owns the runtime and comes with walls, pads and one runner. The frame benchmarks add a crowd and
 * go through MeasureFrames, while the two mesh benchmarks query the park's ground directly.
 */
#include <benchmark/benchmark.h>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"

using namespace Engine;

namespace {

constexpr Vec2 kParkSize{90, 110};
constexpr int kWalls = 150;
constexpr int kTriggers = 200;

// The tracks are named after the children that AddGuest makes. Each ends on the value it starts
// with, so the loop closes without a jump.
constexpr std::string_view kWalkClip =
    R"({"default": "Walk", "clips": {"Walk": {"length": 0.6, "loop": true, "tracks": {
    "body": {"y": [[0, 0], [0.3, 4], [0.6, 0]]},
    "left": {"rotate": [[0, -20], [0.3, 20], [0.6, -20]]},
    "right": {"rotate": [[0, 20], [0.3, -20], [0.6, 20]]}}}}})";

Vec3 Anywhere() {
    // Centred on the origin: x lies within 45 and z within 55.
    return Vec3{Random::Float(-0.5f, 0.5f) * kParkSize.x, 0, Random::Float(-0.5f, 0.5f) * kParkSize.y};
}

class Stroller : public NavAgent {
    void OnUpdate() override {
        // Picks a new goal as soon as the path is used up, so path searches stay part of the
        // measured frames.
        if (!HasPath()) SetDestination(Anywhere());
    }
};

/// Runs in wide circles, pressed onto the floor.
class Runner : public CharacterController {
    void OnUpdate() override {
        // At speed 5 and 0.3 radians a second the circle has a radius of about 16.7 units. The
        // random phase sets the runners off in different directions.
        const float angle = m_phase + 0.3f * float(Time::Elapsed());
        Move(Vec3(5 * std::cos(angle), m_isTrigger ? 0 : kGravity.y, 5 * std::sin(angle)) * Time::DeltaTime());
    }

    float m_phase = Random::Float(0, 2 * kPi);
};

/// A floor, walls and pads, with a keeper running among them.
class Park {
public:
    Park() {
        Object& ground = m_root.AddChild("ground");
        ground.AddComponent<NavGround>().m_size = kParkSize;
        auto& floor = ground.AddComponent<BoxCollider>();
        floor.m_size = {4 * kParkSize.x, 1, 4 * kParkSize.y};
        // The floor is 1 thick, so this puts its top at height 0. It is four times the park's
        // size, which leaves room for a runner's circle that starts at the edge.
        floor.m_center.y = -0.5f;

        for (int i = 0; i < kWalls; ++i) {
            const Vec2 size = i % 2 ? Vec2(5, 0.5f) : Vec2(1.5f, 3);
            // Overwritten each time, so the last wall remains for ToggleWall.
            m_wall = m_root.AddChild("wall", Anywhere());
            m_wall->AddComponent<NavObstacle>().m_size = size;
            m_wall->AddComponent<BoxCollider>().m_size = {size.x, 4, size.y};
        }
        for (int i = 0; i < kTriggers; ++i) {
            auto& pad = m_root.AddChild("pad", Anywhere()).AddComponent<BoxCollider>();
            pad.m_size = Vec3(2);
            pad.m_isTrigger = true;
        }
        AddRunner().m_center = kUp;
    }

    Runner& AddRunner() { return m_root.AddChild("runner", Anywhere()).AddComponent<Runner>(); }

    Object& AddGuest() {
        Object& guest = m_root.AddChild("guest", Anywhere());
        for (const char* part : {"body", "left", "right"}) guest.AddChild(part);
        guest.AddComponent<Animator>().m_clips = m_clips;
        auto& agent = guest.AddComponent<Stroller>();
        agent.m_autoBraking = agent.m_avoidOthers = agent.m_updateRotation = false;
        return guest;
    }

    void ToggleWall() { m_wall->SetActive(!m_wall->IsActiveSelf()); }

    void MeasureFrames(benchmark::State& state) {
        // The first ten frames go unmeasured, to keep the start's one-off work out of the result.
        for (int frame = 0; frame < 10; ++frame) m_runtime.Step();
        for (auto _ : state) m_runtime.Step();
    }

private:
    // Must stay the first member: the next one already creates an object.
    Runtime m_runtime{{}};
    Object& m_root = Object::Create("park");
    Ref<Object> m_wall;
    // Parsed once and shared by the guests.
    std::shared_ptr<const ClipSet> m_clips = ClipSet::FromJson(Json::Parse(kWalkClip));
};

void FrameWithAgents(benchmark::State& state) {
    Park park;
    for (int i = 0; i < state.range(0); ++i) park.AddGuest();
    park.MeasureFrames(state);
}
BENCHMARK(FrameWithAgents)->Arg(0)->Arg(100)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMicrosecond);

// Set against FrameWithAgents at 1000, the difference is what the sleepers cost.
void FrameWith1000AgentsAnd10000InactiveObjects(benchmark::State& state) {
    Park park;
    for (int i = 0; i < 1000; ++i) park.AddGuest();
    for (int i = 0; i < 10000; ++i) {
        Object& sleeper = park.AddGuest();
        sleeper.AddComponent<BoxCollider>();
        sleeper.SetActive(false);
    }
    park.MeasureFrames(state);
}
BENCHMARK(FrameWith1000AgentsAnd10000InactiveObjects)->Unit(benchmark::kMicrosecond);

void FrameWith30Animals(benchmark::State& state) {
    Park park;
    for (int i = 0; i < 30; ++i) {
        Runner& animal = park.AddRunner();
        animal.m_radius = 0.01f;
        animal.m_isTrigger = true;
    }
    park.MeasureFrames(state);
}
BENCHMARK(FrameWith30Animals)->Unit(benchmark::kMicrosecond);

void MeshRebuild(benchmark::State& state) {
    Park park;
    for (auto _ : state) {
        // The toggle changes the ground, and the query after it needs a mesh that fits, so both
        // belong in the loop.
        park.ToggleWall();
        benchmark::DoNotOptimize(NavMesh::NearestPoint({}, 5));
    }
}
BENCHMARK(MeshRebuild)->Unit(benchmark::kMillisecond);

void PathSearch(benchmark::State& state) {
    const Park park;
    // Asked once beforehand, so that the first search does not pay for the mesh.
    NavMesh::NearestPoint({}, 5);
    for (auto _ : state) benchmark::DoNotOptimize(NavMesh::FindPath(Anywhere(), Anywhere()));
}
BENCHMARK(PathSearch)->Unit(benchmark::kMicrosecond);

}  // namespace
