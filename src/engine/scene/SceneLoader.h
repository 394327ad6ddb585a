#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/System.h"
#include "engine/scene/Scenes.h"

namespace Engine {

/// What stands behind Scenes. A load takes one frame to be seen starting, one to build the new scene
/// beside the running one, and one to swap the two.
class SceneLoader : public System {
public:
    void Register(std::string name, Object::Builder build);
    std::shared_ptr<SceneLoad> Load(const std::string& name);
    void OpenNow(const std::string& name);

    const std::string& NameOf(int number) const;
    const std::string& CurrentName() const { return m_currentName; }
    bool IsLoading() const { return m_load != nullptr; }

    void Step(Phase phase) override;

private:
    struct Scene {
        std::string name;
        Object::Builder build;
    };

    const Scene& Require(const std::string& name) const;
    std::unique_ptr<Object> Build(const std::string& name) const;
    void SwapIn(std::unique_ptr<Object> root);

    std::vector<Scene> m_scenes;
    std::string m_currentName;
    std::shared_ptr<SceneLoad> m_load;
    std::string m_loadingName;
    std::unique_ptr<Object> m_built;
};

}  // namespace Engine
