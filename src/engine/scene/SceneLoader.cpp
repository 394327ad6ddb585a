/*
 * Keeps the registered scene builders and replaces the running scene, either at once or over
 * several steps. Load only records a request; each SceneLoad phase then moves it on by one stage:
 * progress 0.1, then the new root built apart and 0.9, then the swap and 1. The caller watches and
 * holds back the load through the SceneLoad object it shares with the loader. The functions in
 * Scenes forward to the loader or to World.
 */
#include "engine/scene/SceneLoader.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

constexpr float kStartedProgress = 0.1f;

}  // namespace

// A known name keeps its number and only has its builder replaced, so numbers already in use stay
// valid.
void SceneLoader::Register(std::string name, Object::Builder build) {
    const auto known = std::ranges::find(m_scenes, name, &Scene::name);
    if (known != m_scenes.end()) {
        known->build = std::move(build);
    } else {
        m_scenes.push_back({std::move(name), std::move(build)});
    }
}

const SceneLoader::Scene& SceneLoader::Require(const std::string& name) const {
    const auto scene = std::ranges::find(m_scenes, name, &Scene::name);
    if (scene == m_scenes.end()) throw std::invalid_argument(fmt::format("there is no scene \"{}\"", name));
    return *scene;
}

const std::string& SceneLoader::NameOf(int number) const {
    if (number < 0 || number >= std::ssize(m_scenes)) {
        throw std::invalid_argument(fmt::format("there is no scene number {}", number));
    }
    return m_scenes[number].name;
}

std::shared_ptr<SceneLoad> SceneLoader::Load(const std::string& name) {
    // Looking the name up first means that an unknown one throws before the load under way is
    // touched.
    m_loadingName = Require(name).name;
    if (m_load) m_load->isDone = true;
    m_built.reset();
    return m_load = std::make_shared<SceneLoad>();
}

void SceneLoader::OpenNow(const std::string& name) {
    SwapIn(Build(name));
}

void SceneLoader::Step(Phase phase) {
    if (phase != Phase::SceneLoad || !m_load) return;
    if (m_load->progress < kStartedProgress) {
        m_load->progress = kStartedProgress;
    } else if (!m_built) {
        m_built = Build(m_loadingName);
        m_load->progress = SceneLoad::kReadyProgress;
    } else if (m_load->allowActivation) {
        // m_load is emptied before the swap because an OnDestroy of the old scene may call Load.
        // That new request then stays in m_load, and this one is still completed through the local
        // pointer.
        const std::shared_ptr<SceneLoad> load = std::move(m_load);
        SwapIn(std::move(m_built));
        load->progress = 1;
        load->isDone = true;
    }
}

std::unique_ptr<Object> SceneLoader::Build(const std::string& name) const {
    // The builder is copied, since it may itself call Register, which can move or replace the
    // entries of m_scenes while it runs.
    const Object::Builder build = Require(name).build;
    try {
        return World::BuildApart(name, build);
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        throw FatalError(fmt::format("the scene \"{}\" cannot be built: {}", name, error.what()));
    }
}

void SceneLoader::SwapIn(std::unique_ptr<Object> root) {
    World& world = GetSystem<World>();
    world.DestroyNow(World::Scope::Scene);
    // The old scene is destroyed under its own name, and the new name is set before Adopt lets the
    // new components run.
    m_currentName = root->Name();
    world.Adopt(std::move(root));
}

namespace Scenes {

void Register(std::string name, Object::Builder build) {
    GetSystem<SceneLoader>().Register(std::move(name), std::move(build));
}

std::shared_ptr<SceneLoad> Load(const std::string& name) {
    return GetSystem<SceneLoader>().Load(name);
}

std::shared_ptr<SceneLoad> Load(int number) {
    return Load(GetSystem<SceneLoader>().NameOf(number));
}

bool IsLoading() {
    return GetSystem<SceneLoader>().IsLoading();
}

void Close() {
    GetSystem<World>().CloseScene();
}

const std::string& CurrentName() {
    return GetSystem<SceneLoader>().CurrentName();
}

const std::vector<Object*>& Roots() {
    return GetSystem<World>().Roots();
}

}  // namespace Scenes
}  // namespace Engine
