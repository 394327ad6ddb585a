#pragma once

#include <array>
#include <functional>
#include <memory>
#include <queue>
#include <vector>

#include "engine/core/System.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Owns the objects and walks their components through each frame. For the engine's own use: the game
/// goes through Object, Component and Scenes.
class World : public System {
public:
    enum class Scope { Scene, Everything };

    void Step(Phase phase) override;

    const std::vector<Object*>& Roots() const { return m_roots; }

    /// An object outside the world, none of whose components runs until it is adopted.
    static std::unique_ptr<Object> BuildApart(std::string name, const Object::Builder& build);
    void Adopt(std::unique_ptr<Object> root);

    void CloseScene();
    /// Only between the walks of a frame.
    void DestroyNow(Scope scope);

    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();

private:
    friend class Object;
    friend class Component;

    struct DueFirstFrame {
        int order;
        std::uint64_t serial;
        Ref<Component> component;

        bool operator>(const DueFirstFrame& other) const {
            return std::pair(order, serial) > std::pair(other.order, other.serial);
        }
    };

    void Enlist(Component& component);
    void Delist(Component& component);
    void LeavePass(Component& component, Component::Pass pass);
    void RunFirstFrames();
    void RunPass(Component::Pass pass, void (Component::*step)());
    void Broadcast(const std::function<void(Component&)>& notice);

    void FlushDestruction();
    static void Finish(Component& component);
    static void FinishAllBelow(Object& object);
    void Unlink(Object& object);

    std::vector<Object*> m_roots;  ///< owned
    std::array<LiveList<Component>, Component::kPassCount> m_passes;
    std::priority_queue<DueFirstFrame, std::vector<DueFirstFrame>, std::greater<>> m_dueFirstFrames;
    std::vector<Ref<Object>> m_doomedObjects;
    std::vector<Ref<Component>> m_doomedComponents;
    std::uint64_t m_nextSerial = 0;
};

}  // namespace Engine
