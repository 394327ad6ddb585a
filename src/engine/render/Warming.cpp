#include "engine/render/Warming.h"

#include <algorithm>
#include <utility>

#include "engine/core/System.h"
#include "engine/scene/Object.h"

namespace Engine::Warming {
namespace {

struct Wanted : public System {
    std::vector<Ref<const Object>> first;
};

}  // namespace

void First(const Object& object) {
    std::vector<Ref<const Object>>& first = GetSystem<Wanted>().first;
    // Nobody takes them where there is no window, so the list holds no more than what lasts.
    std::erase_if(first, [](const Ref<const Object>& wanted) { return !wanted; });
    first.emplace_back(object);
}

std::vector<Ref<const Object>> TakeFirst() {
    std::vector<Ref<const Object>> first = std::exchange(GetSystem<Wanted>().first, {});
    std::erase_if(first, [](const Ref<const Object>& wanted) { return !wanted; });
    return first;
}

}  // namespace Engine::Warming
