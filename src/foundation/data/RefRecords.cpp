/*
 * Wraps list and number in commas, so 1 misses "11,3".
 */
#include "foundation/data/RefRecords.h"

#include <fmt/core.h>

bool Game::ListsStage(std::string_view openStage, int stage) {
    return fmt::format(",{},", openStage).find(fmt::format(",{},", stage)) != std::string::npos;
}
