#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Arithmetic for amounts of money, which stop at the ends of their range rather than wrap.

constexpr std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    using Limits = std::numeric_limits<std::int64_t>;
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return a < 0 ? Limits::min() : Limits::max();
}

constexpr std::int64_t SaturatingMultiply(std::int64_t a, std::int64_t b) {
    using Limits = std::numeric_limits<std::int64_t>;
    std::int64_t product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) != (b < 0) ? Limits::min() : Limits::max();
}

constexpr int SaturateToInt(std::int64_t value) {
    return int(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
