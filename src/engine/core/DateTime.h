#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A moment, to a tenth of a microsecond, shown and read in the machine's time zone.
/// The default is the smallest one, the start of the year 1.
class DateTime {
public:
    /// The local calendar's view of a moment.
    struct Fields {
        int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
        int weekday = 0;  ///< 0 is Sunday; ignored by FromLocal
    };

    constexpr DateTime() = default;
    static DateTime FromUnixSeconds(double seconds);
    static DateTime FromLocal(const Fields& fields);
    /// The machine's own clock. The game asks Time::Now() instead.
    static DateTime SystemNow();

    Fields ToLocal() const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
    DateTime AddDays(double days) const { return AddSeconds(days * 24 * 60 * 60); }
    double SecondsSince(DateTime earlier) const;

    /// 2026-03-01T14:05:09.1234567+01:00
    std::string ToRoundTripText() const;
    /// 2026-03-01 14:05:09
    std::string ToText() const;
    /// Reads either form.
    static std::optional<DateTime> Parse(std::string_view text);

    auto operator<=>(const DateTime&) const = default;

private:
    constexpr explicit DateTime(std::int64_t ticks) : m_ticks(ticks) {}

    std::int64_t m_ticks = 0;  ///< tenths of a microsecond since the start of the year 1, UTC
};

}  // namespace Engine
