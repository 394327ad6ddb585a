#pragma once

#include <cstdint>

namespace Game {

/// Adds gold to the wallet, and flies one coin from the keeper for each full hundred, up to `maxIcons`.
void GrantGold(std::int64_t gold, int maxIcons);
/// Adds diamonds, and flies one icon for each, up to `maxIcons`.
void GrantDiamonds(int diamonds, int maxIcons);

}  // namespace Game
