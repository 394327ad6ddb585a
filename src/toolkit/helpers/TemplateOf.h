/*
 * Wraps an engine template so that callers get the wanted component of its root rather than the
 * bare object; both ways of instantiating and the prototype go through one check.
 */
#pragma once

#include <stdexcept>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Wrenfield::StackyardEngine::Helpers {

/// A template whose root carries a T. Using one that is empty, or lacks the T, throws.
template <class T>
class TemplateOf {
public:
    TemplateOf() = default;
    TemplateOf(std::string name, Engine::Object::Builder build) : m_template(std::move(name), std::move(build)) {}

    T& Instantiate(Engine::Object* parent = nullptr) const { return PartOf(m_template.Instantiate(parent)); }
    T& Instantiate(Engine::Vec3 position, Engine::Quat rotation = {}) const {
        return PartOf(m_template.Instantiate(position, rotation));
    }
    const T& Prototype() const { return PartOf(m_template.Prototype()); }

private:
    // The lookup runs at each use and not in the constructor, so a template without the component
    // goes unnoticed until someone instantiates it or asks for its prototype.
    static T& PartOf(const Engine::Object& object) {
        T* part = object.GetComponent<T>();
        if (!part) throw std::logic_error("the template " + object.Name() + " lacks the component it is used for");
        return *part;
    }

    Engine::Template m_template;
};

}  // namespace Wrenfield::StackyardEngine::Helpers
