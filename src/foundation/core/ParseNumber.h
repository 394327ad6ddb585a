#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

/// A decimal number with an optional sign and white space around it, whatever the locale. None when the
/// text is anything else or does not fit T; for an integer, a fraction is something else.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == text.npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kSpace) + 1 - first);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}
