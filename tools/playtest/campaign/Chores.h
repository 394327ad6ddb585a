#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Object.h"

namespace Playtest {

/// Something that the keeper does by standing on a pad.
struct Chore {
    Engine::Ref<Engine::Object> pad;
    std::function<bool()> isDone;  ///< or no longer possible; not asked once the pad is hidden
};

/// What is most worth the walk for a keeper who saves up for `price`; none when the park needs nothing.
std::optional<Chore> ChooseChore(std::int64_t price);

}  // namespace Playtest
