#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class Component;

/// Whether a search looks at inactive objects too.
enum class Search { ActiveOnly, IncludeInactive };

/// What stays the same when an object changes its parent.
enum class Keep { World, Local };

/// A named place in the scene's hierarchy that carries components. The scene owns it: hold it by Ref.
class Object final : public Tracked {
public:
    using Builder = std::function<void(Object&)>;

    /// A new, empty, active object.
    static Object& Create(std::string name, Object* parent = nullptr);
    /// The same, but no component that `build` adds to it or below it runs until `build` has returned.
    static Object& Build(std::string name, const Builder& build, Object* parent = nullptr);
    Object& AddChild(std::string name, Vec3 localPosition = {});

    Object(const Object&) = delete;
    ~Object() override;

    static void* operator new(std::size_t bytes);
    static void operator delete(void* object, std::size_t bytes) noexcept;

    /// Takes the object and all below it away at the end of the frame.
    void Destroy();
    bool IsDoomed() const { return m_doomed; }
    /// Detaches the object from its parent and lets it survive scene loads.
    void KeepAcrossScenes();

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// The names from the root down, for the log.
    std::string Path() const;
    bool HasTag(std::string_view tag) const { return m_tag == tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }

    /// The object's own switch, whatever its parents' say.
    bool IsActiveSelf() const { return m_activeSelf; }
    /// Whether it and all its parents are switched on.
    bool IsActive() const { return m_active; }
    void SetActive(bool active);

    Object* Parent() const { return m_parent; }
    /// In order. Copy the list before a walk that adds, moves or activates children.
    const std::vector<Object*>& Children() const { return m_children; }
    /// The first direct child of that name, or null.
    Object* FindChild(std::string_view name) const;
    /// Makes it the last child of `parent`, or a root when that is null.
    void SetParent(Object* parent, Keep keep = Keep::World);
    /// Puts it after all its siblings.
    void MoveToLast();

    Vec3 LocalPosition() const { return m_localPosition; }
    Quat LocalRotation() const { return m_localRotation; }
    Vec3 LocalScale() const { return m_localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return ToWorld().origin; }
    Quat Rotation() const;
    /// The product of the scales from the root down.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    /// Takes points from the object's own space to the world. It is worked out when it is read, and kept until
    /// the object or one of its parents moves. A move marks only what has been read since the last move.
    const Affine& ToWorld() const {
        if (m_isStale) RefreshToWorld();
        return m_toWorld;
    }

    /// On an active object the component is created and enabled before this returns.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    // The searches take a component class or an interface, and answer null or nothing when they find
    // none. Those among children (depth first) and parents start with the object itself.

    template <class T>
    T* GetComponent() const {
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const {
        if (T* match = GetComponent<T>()) return match;
        for (const Object* child : m_children) {
            if (!child->IsSearched(search)) continue;
            if (T* match = child->GetComponentInChildren<T>(search)) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        CollectComponents(found, search);
        return found;
    }

    template <class T>
    T* GetComponentInParents(Search search = Search::ActiveOnly) const {
        for (const Object* object = this; object; object = object->m_parent) {
            if (object != this && !object->IsSearched(search)) continue;
            if (T* match = object->GetComponent<T>()) return match;
        }
        return nullptr;
    }

    /// Hands a message to Component::OnMessage of each of its components, if the object is active.
    /// Nobody has to answer.
    void Send(std::string_view message, const std::any& value = {});

private:
    friend class Component;
    friend class World;

    explicit Object(std::string name);

    bool IsSearched(Search search) const { return m_activeSelf || search == Search::IncludeInactive; }

    template <class T>
    void CollectComponents(std::vector<T*>& found, Search search) const {
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const Object* child : m_children) {
            if (child->IsSearched(search)) child->CollectComponents(found, search);
        }
    }

    void Attach(std::unique_ptr<Component> component);
    void RefreshActive();
    void SpreadActive(bool active, std::vector<Component*>& affected);
    /// `turned`: it has turned, scaled or changed its parent, which changes the basis below it too.
    void MarkMoved(bool turned) const;
    void RefreshToWorld() const;
    /// The point in its own space that ToWorld takes to `point`.
    Vec3 FromWorld(Vec3 point) const;

    Object* m_parent = nullptr;
    /// m_toWorld's origin has to be worked out again, and its basis too. All below an object that is stale in
    /// either way are stale in the same way, so that a move stops where it finds one.
    mutable bool m_isStale = true;
    mutable bool m_basisIsStale = true;
    mutable bool m_isFollowing = false;  ///< listed among its parent's m_followers
    bool m_activeSelf = true;
    bool m_active = false;
    bool m_heldBack = false;  ///< being built, or being destroyed: inactive whatever its switch says
    bool m_doomed = false;
    bool m_persistent = false;
    Vec3 m_localPosition;
    Quat m_localRotation;
    Vec3 m_localScale{1};
    mutable Affine m_toWorld;
    mutable std::optional<glm::mat3> m_fromWorld;  ///< the inverse of m_toWorld's basis, once it has been asked for
    mutable bool m_hasFromWorld = false;
    std::vector<Object*> m_children;  ///< owned
    /// The children whose basis is worked out and has been read since this one last moved: all that a move has to
    /// mark, so that it leaves alone those that nothing reads.
    mutable std::vector<const Object*> m_followers;
    std::vector<std::unique_ptr<Component>> m_components;
    std::string m_name;
    std::string m_tag;
};

}  // namespace Engine
