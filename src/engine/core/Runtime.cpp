/*
 * Runs one game by stepping a list of systems through the phases of each frame. GetSystem makes a
 * system on first use and AdoptSystem appends it here, so the list keeps the order of adoption and
 * is destroyed from the back. The free functions reach the one Runtime through Current, which
 * throws when there is none.
 */
#include "engine/core/Runtime.h"

#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

Runtime* g_current = nullptr;

}  // namespace

void Detail::AdoptSystem(std::unique_ptr<System> system, System*& slot) {
    std::vector<Runtime::SystemEntry>& systems = Runtime::Current().m_systems;
    if (slot) throw std::logic_error("a service was provided after it had come into use");
    slot = system.get();
    systems.push_back({std::move(system), &slot});
}

Runtime::Runtime(RuntimeOptions options) : m_options(std::move(options)) {
    if (g_current) throw std::logic_error("there can be only one Runtime at a time");
    // Set before the systems are made, since AdoptSystem goes through Current. Clock and World are
    // asked for first so that they outlast the systems adopted later.
    g_current = this;
    GetSystem<Clock>();
    GetSystem<World>();
}

Runtime::~Runtime() {
    GetSystem<World>().DestroyNow(World::Scope::Everything);
    while (!m_systems.empty()) {
        // Taken off the list first, since a destructor may bring another system into use; the loop
        // then ends that one too.
        SystemEntry last = std::move(m_systems.back());
        m_systems.pop_back();
        last.system.reset();
        *last.slot = nullptr;
    }
    g_current = nullptr;
}

Runtime& Runtime::Current() {
    if (!g_current) throw std::logic_error("the engine was used without a Runtime");
    return *g_current;
}

void Runtime::Launch(const std::string& scene) {
    GetSystem<SceneLoader>().OpenNow(scene);
    GetSystem<World>().NotifyPause(false);
}

void Runtime::Step(float deltaTime) {
    Clock& clock = GetSystem<Clock>();
    clock.Advance(deltaTime);

    for (Phase phase : {Phase::Input, Phase::Services, Phase::SceneLoad, Phase::Pointer, Phase::FirstFrame}) Run(phase);
    // What is left over waits for the next frame: with a fixed step of 0.02, a delta of 0.05 runs
    // two steps and leaves 0.01.
    for (m_physicsBacklog += clock.delta; m_physicsBacklog >= Time::kFixedDeltaTime;
         m_physicsBacklog -= Time::kFixedDeltaTime) {
        Run(Phase::FixedUpdate);
        Run(Phase::Physics);
    }
    // These run in the enum's order, so a phase added between Update and Destruction runs too,
    // while an earlier one must be listed above.
    for (int phase = int(Phase::Update); phase <= int(Phase::Destruction); ++phase) Run(Phase(phase));
}

void Runtime::Run(Phase phase) {
    // By index, since a step may bring a new system into use.
    for (std::size_t i = 0; i < m_systems.size(); ++i) m_systems[i].system->Step(phase);
}

void Runtime::SetPaused(bool paused) {
    // exchange gives the old state, so a repeated call sends no second notice.
    if (std::exchange(m_paused, paused) == paused) return;
    GetSystem<World>().NotifyPause(paused);
    if (paused) SuspendSystems();
}

void Runtime::SetFocused(bool focused) {
    if (std::exchange(m_focused, focused) != focused) GetSystem<World>().NotifyFocus(focused);
}

void Runtime::Quit() {
    GetSystem<World>().NotifyQuit();
    SuspendSystems();
}

void Runtime::SuspendSystems() {
    for (std::size_t i = 0; i < m_systems.size(); ++i) m_systems[i].system->OnSuspend();
}

void Runtime::SkipWallClock(double seconds) {
    GetSystem<Clock>().wallSeconds += seconds;
}

std::filesystem::path DefaultAssetsDir() {
    // Two levels up from the program: /usr/bin/game gives /usr.
    const std::filesystem::path prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    const std::filesystem::path installed = prefix / "share" / "fernhollow";
    return std::filesystem::exists(installed) ? installed : prefix / "assets";
}

}  // namespace Engine
