#pragma once

#include <string_view>
#include <tuple>

/// Lists a plain record's fields, inside its definition, for Record.h. The fields' own names are the
/// member names in JSON.
#define RECORD_FIELDS(...)                                       \
    static constexpr std::string_view kFieldList = #__VA_ARGS__; \
    auto Fields() {                                              \
        return std::tie(__VA_ARGS__);                            \
    }                                                            \
    auto Fields() const {                                        \
        return std::tie(__VA_ARGS__);                            \
    }                                                            \
    static_assert(true)
