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

/// What is most worth the walk for a player who saves up for `price`, and will quit in `secondsLeft`. None when
/// the park needs nothing.
std::optional<Chore> ChooseChore(std::int64_t price, double secondsLeft);

}  // namespace Playtest
