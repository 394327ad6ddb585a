#pragma once

#include <map>
#include <variant>

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "foundation/core/Singleton.h"

namespace Game {

/// The scene's cache of what it has loaded by path. A path is tried once, even if it loads nothing.
class ResourceManager : public Singleton<ResourceManager> {
public:
    /// T is Engine::Template or Engine::Sprite. Empty when there is none, or when the path was first loaded
    /// as the other type.
    template <class T = Engine::Template>
    T LoadResource(std::string_view path);

private:
    std::map<std::string, std::variant<Engine::Template, Engine::Sprite>, std::less<>> m_resourceCache;
};

}  // namespace Game
