/*
 * Turns a stored builder into any number of objects. Copies of a Template share one Recipe, and a
 * global list of weak pointers numbers the recipes without keeping them alive.
 */
#include "engine/scene/Template.h"

#include <stdexcept>

#include "engine/scene/World.h"

namespace Engine {

struct Template::Recipe {
    std::string name;
    Object::Builder build;
    std::unique_ptr<Object> prototype;
};

Template::Template(std::string name, Object::Builder build)
    : m_recipe(std::make_shared<Recipe>(Recipe{std::move(name), std::move(build), nullptr})) {
    AllMade().push_back(m_recipe);
}

std::vector<std::weak_ptr<Template::Recipe>>& Template::AllMade() {
    // Created on first use, so templates that are themselves static objects can register during
    // start-up. Entries are not removed when they expire, which keeps each index stable.
    static std::vector<std::weak_ptr<Recipe>> made;
    return made;
}

std::size_t Template::CountMade() {
    return AllMade().size();
}

Template Template::Made(std::size_t index) {
    Template made;
    made.m_recipe = AllMade().at(index).lock();
    return made;
}

Template::Recipe& Template::Require() const {
    if (!m_recipe) throw std::logic_error("a template that is not set was used");
    return *m_recipe;
}

const std::string& Template::Name() const {
    return Require().name;
}

Object& Template::Instantiate(Object* parent) const {
    return Object::Build(Name(), Require().build, parent);
}

Object& Template::Instantiate(Vec3 position, Quat rotation, Object* parent) const {
    const auto buildInPlace = [&](Object& copy) {
        // The recipe runs first, so the given place overrides whatever place it sets. Name() below
        // has already thrown if m_recipe is empty.
        m_recipe->build(copy);
        copy.SetPosition(position);
        copy.SetRotation(rotation);
    };
    return Object::Build(Name(), buildInPlace, parent);
}

const Object& Template::Prototype() const {
    Recipe& recipe = Require();
    // Built on first request, then shared by all copies of the template and freed with the recipe.
    if (!recipe.prototype) recipe.prototype = World::BuildApart(recipe.name, recipe.build);
    return *recipe.prototype;
}

}  // namespace Engine
