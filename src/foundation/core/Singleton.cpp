/*
 * Turns a type's runtime name into a readable, dotted one, so Game::ResourceManager becomes
 * Game.ResourceManager.
 */
#include "foundation/core/Singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string Foundation::FullNameOf(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free as the deleter.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    std::string name = demangled ? demangled.get() : type.name();
    for (std::size_t at = 0; (at = name.find("::", at)) != name.npos;) name.replace(at, 2, ".");
    return name;
}
