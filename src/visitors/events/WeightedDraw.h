#pragma once

#include <vector>

#include "engine/core/Random.h"

namespace Game {

/// One of the rows, each as likely as its weight. Null when no weight is above 0.
template <class Row>
const Row* DrawByWeight(const std::vector<const Row*>& rows, int Row::*weight) {
    int total = 0;
    for (const Row* row : rows) total += row->*weight;
    if (total <= 0) return nullptr;

    int left = Engine::Random::Int(1, total + 1);
    for (const Row* row : rows) {
        left -= row->*weight;
        if (left <= 0) return row;
    }
    return nullptr;
}

}  // namespace Game
