#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// A scene on its way in. It replaces every object but those kept across scenes.
struct SceneLoad {
    /// Where the progress of a load waits until its activation is allowed.
    static constexpr float kReadyProgress = 0.9f;

    float progress = 0;  ///< 0..1
    bool isDone = false;
    bool allowActivation = true;
};

namespace Scenes {

/// `build` fills the scene's root object. Scenes are numbered from 0 in the order they are registered.
void Register(std::string name, Object::Builder build);

/// Starts a load that takes several frames, in place of any that is under way (which then counts as
/// done). Throws for an unknown scene.
std::shared_ptr<SceneLoad> Load(const std::string& name);
std::shared_ptr<SceneLoad> Load(int number);
bool IsLoading();
/// Stops the current scene at once, and destroys it at the end of the frame, without waiting for the next.
void Close();

const std::string& CurrentName();
/// The objects without a parent, those kept across scenes included.
const std::vector<Object*>& Roots();
/// Every object that exists, active or not.
int ObjectCount();

}  // namespace Scenes

/// The first T in the scene, or null.
template <class T>
T* FindFirst(Search search = Search::ActiveOnly) {
    for (const Object* root : Scenes::Roots()) {
        if (search == Search::ActiveOnly && !root->IsActive()) continue;
        if (T* match = root->GetComponentInChildren<T>(search)) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindAll(Search search = Search::ActiveOnly) {
    std::vector<T*> found;
    for (const Object* root : Scenes::Roots()) {
        if (search == Search::ActiveOnly && !root->IsActive()) continue;
        const std::vector<T*> below = root->GetComponentsInChildren<T>(search);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

}  // namespace Engine
