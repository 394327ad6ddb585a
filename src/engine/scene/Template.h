#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace Engine {

/// A recipe for an object and all below it. Each copy is built and wired completely before any of its
/// components runs. Cheap to copy; the default one is empty.
class Template {
public:
    Template() = default;
    Template(std::string name, Object::Builder build);

    explicit operator bool() const { return m_recipe != nullptr; }
    /// Also the name of its copies.
    const std::string& Name() const;

    /// A copy at the local place that the recipe gives it. These throw when the template is empty.
    Object& Instantiate(Object* parent = nullptr) const;
    /// A copy at a place in the world.
    Object& Instantiate(Vec3 position, Quat rotation, Object* parent = nullptr) const;

    /// A copy that belongs to no scene and never runs, to read the template's settings from.
    const Object& Prototype() const;

    /// How many templates have been made, for caches that look at each one once.
    static std::size_t CountMade();
    /// The one made after `index` others; empty when nothing holds it any more.
    static Template Made(std::size_t index);

private:
    struct Recipe;

    Recipe& Require() const;
    static std::vector<std::weak_ptr<Recipe>>& AllMade();

    std::shared_ptr<Recipe> m_recipe;
};

}  // namespace Engine
