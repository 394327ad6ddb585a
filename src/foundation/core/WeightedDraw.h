#pragma once

#include <functional>
#include <iterator>

#include "engine/core/Random.h"
#include "foundation/core/Saturating.h"

/// Choices among rows by relative weight. `rows` is a range of row pointers, and `weight` a field of the row
/// or a function of the pointer. A weight below 0 counts as 0.
///
///     const RefEventCondition* goal = WeightedDraw::Draw(goals, &RefEventCondition::RewardRate);
namespace WeightedDraw {

template <class Rows>
using Row = typename Rows::value_type;

template <class Rows, class Weight>
std::int64_t TotalWeight(const Rows& rows, Weight weight) {
    std::int64_t total = 0;
    for (const auto& row : rows) total += std::max(std::invoke(weight, row), 0);
    return total;
}

/// From 1 to the sum of the weights.
template <class Rows, class Weight>
int DrawTicket(const Rows& rows, Weight weight) {
    return 1 + Engine::Random::Int(0, SaturateToInt(TotalWeight(rows, weight)));
}

/// The first row whose running sum of weights reaches `ticket`, or null.
template <class Rows, class Weight>
Row<Rows> Pick(const Rows& rows, Weight weight, double ticket) {
    double sum = 0;
    for (const auto& row : rows) {
        sum += std::max(std::invoke(weight, row), 0);
        if (sum >= ticket) return row;
    }
    return nullptr;
}

/// Null when no row has any weight.
template <class Rows, class Weight>
Row<Rows> Draw(const Rows& rows, Weight weight) {
    return Pick(rows, weight, DrawTicket(rows, weight));
}

/// By a real number against each row's running share. The last row when no row has any weight; null only
/// when there is no row.
template <class Rows, class Weight>
Row<Rows> DrawByShare(const Rows& rows, Weight weight) {
    if (rows.empty()) return nullptr;
    const double point = Engine::Random::Float() * double(TotalWeight(rows, weight));
    const Row<Rows> row = Pick(rows, weight, std::max(point, 1.0));
    return row ? row : rows.back();
}

}  // namespace WeightedDraw
