/*
 * Answers repeated loads from a map keyed by path alone; on a miss, the requested type decides
 * which finder runs.
 */
#include "foundation/core/ResourceManager.h"

#include "engine/resources/Resources.h"

namespace Game {

template <class T>
T ResourceManager::LoadResource(std::string_view path) {
    auto entry = m_resourceCache.find(path);
    if (entry == m_resourceCache.end()) {
        if constexpr (std::is_same_v<T, Engine::Sprite>) {
            entry = m_resourceCache.emplace(path, Engine::Sprite::Find(path)).first;
        } else {
            entry = m_resourceCache.emplace(path, Engine::Resources::FindTemplate(path)).first;
        }
    }
    const T* resource = std::get_if<T>(&entry->second);
    return resource ? *resource : T();
}

// The template's body is not in the header, so callers can link only to the types instantiated
// here.
template Engine::Sprite ResourceManager::LoadResource(std::string_view);
template Engine::Template ResourceManager::LoadResource(std::string_view);

}  // namespace Game
