/*
 * Converts moments between ticks, calendar fields and text. A moment is held as a count of ticks
 * in UTC, and the time zone matters only when it is read from or turned into a local calendar.
 * Results are clamped to the years 1 to 9999, so later code can rely on ticks that are neither
 * negative nor past the end. Parse accepts what the two text methods write and refuses anything
 * left over.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include <fmt/core.h>

namespace Engine {
namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr int kFractionDigits = 7;
constexpr std::int64_t kUnixEpoch = 62'135'596'800;                        ///< seconds since the start of the year 1
constexpr std::int64_t kMaxTicks = 315'537'897'600 * kTicksPerSecond - 1;  ///< the end of the year 9999

// The lower limit is -1 and not 0 so that a fraction cannot lift a moment from before the year 1
// above the start: -1 second and 9,999,999 ticks make -1, which becomes 0. At the upper limit the
// same fraction gives exactly kMaxTicks.
std::int64_t TicksOf(std::int64_t unixSeconds, std::int64_t fraction = 0) {
    const std::int64_t seconds = std::clamp<std::int64_t>(unixSeconds + kUnixEpoch, -1, kMaxTicks / kTicksPerSecond);
    return std::max<std::int64_t>(seconds * kTicksPerSecond + fraction, 0);
}

// Ticks are never negative, so the division always drops the fraction toward the earlier second.
std::time_t UnixSecondsOf(std::int64_t ticks) {
    return ticks / kTicksPerSecond - kUnixEpoch;
}

std::tm LocalCalendar(std::time_t seconds) {
    std::tm calendar{};
    localtime_r(&seconds, &calendar);
    return calendar;
}

// The C calendar counts months from 0 and years from 1900. A tm_isdst of -1 lets mktime work out
// whether summer time applies.
std::tm CalendarOf(const DateTime::Fields& fields) {
    return {.tm_sec = fields.second,
            .tm_min = fields.minute,
            .tm_hour = fields.hour,
            .tm_mday = fields.day,
            .tm_mon = fields.month - 1,
            .tm_year = fields.year - 1900,
            .tm_isdst = -1};
}

std::string Format(const std::tm& c, char separator) {
    return fmt::format("{:04}-{:02}-{:02}{}{:02}:{:02}:{:02}", c.tm_year + 1900, c.tm_mon + 1, c.tm_mday, separator,
                       c.tm_hour, c.tm_min, c.tm_sec);
}

// Takes the character off the front only when it matches, so a caller can try another one after a
// failure.
bool Skip(std::string_view& text, char expected) {
    if (!text.starts_with(expected)) return false;
    text.remove_prefix(1);
    return true;
}

/// Takes exactly `digits` digits that make a number of at most `max`.
bool Take(std::string_view& text, std::size_t digits, int max, int& number) {
    if (text.size() < digits) return false;
    number = 0;
    for (const char digit : text.substr(0, digits)) {
        if (digit < '0' || digit > '9') return false;
        number = number * 10 + (digit - '0');
    }
    text.remove_prefix(digits);
    return number <= max;
}

}  // namespace

// Goes through AddSeconds for its rounding and limits; a NaN therefore gives the start of 1970.
DateTime DateTime::FromUnixSeconds(double seconds) {
    return DateTime(TicksOf(0)).AddSeconds(seconds);
}

DateTime DateTime::FromLocal(const Fields& fields) {
    std::tm calendar = CalendarOf(fields);
    return DateTime(TicksOf(std::mktime(&calendar)));
}

DateTime DateTime::SystemNow() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
    // The whole time since 1970 is passed as the fraction, already counted in ticks.
    return DateTime(TicksOf(0, std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count()));
}

DateTime::Fields DateTime::ToLocal() const {
    const std::tm c = LocalCalendar(UnixSecondsOf(m_ticks));
    return {c.tm_year + 1900, c.tm_mon + 1, c.tm_mday, c.tm_hour, c.tm_min, c.tm_sec, c.tm_wday};
}

DateTime DateTime::AddSeconds(double seconds) const {
    if (std::isnan(seconds)) return *this;
    // Limits the step to the whole range of dates, so that adding it to any moment still fits in
    // 64 bits.
    constexpr double kWholeRange = double(kMaxTicks / kTicksPerSecond + 1);
    double whole = 0;
    // Whole seconds are multiplied as integers, which keeps them exact. Both parts carry the sign:
    // -1.25 gives -10,000,000 and -2,500,000 ticks.
    const double fraction = std::modf(std::clamp(seconds, -kWholeRange, kWholeRange), &whole);
    const std::int64_t step = std::int64_t(whole) * kTicksPerSecond + std::llround(fraction * kTicksPerSecond);
    return DateTime(std::clamp<std::int64_t>(m_ticks + step, 0, kMaxTicks));
}

double DateTime::SecondsSince(DateTime earlier) const {
    // Subtracts as integers first, so that two close moments lose no precision.
    return double(m_ticks - earlier.m_ticks) / kTicksPerSecond;
}

std::string DateTime::ToRoundTripText() const {
    // The text has no room for the odd seconds of old time zones, so the offset is cut to minutes first.
    const std::time_t seconds = UnixSecondsOf(m_ticks);
    const long offset = LocalCalendar(seconds).tm_gmtoff / 60;
    // Moves the moment by the offset and then reads it as UTC, so the calendar agrees with the
    // printed offset. An offset of -210 minutes is printed as -03:30.
    const std::time_t shifted = seconds + offset * 60;
    std::tm calendar{};
    gmtime_r(&shifted, &calendar);
    return fmt::format("{}.{:0{}}{}{:02}:{:02}", Format(calendar, 'T'), m_ticks % kTicksPerSecond, kFractionDigits,
                       offset < 0 ? '-' : '+', std::abs(offset) / 60, std::abs(offset) % 60);
}

std::string DateTime::ToText() const {
    return Format(LocalCalendar(UnixSecondsOf(m_ticks)), ' ');
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Fields f;
    const bool hasDate = Take(text, 4, 9999, f.year) && Skip(text, '-') && Take(text, 2, 12, f.month) &&
                         Skip(text, '-') && Take(text, 2, 31, f.day);
    // Take allows up to 31 days in any month; this refuses dates such as February 30.
    if (!hasDate || !(std::chrono::year(f.year) / f.month / f.day).ok()) return std::nullopt;

    // The character after the date decides the form: a T demands a fraction and an offset, a space
    // allows neither and means local time.
    const bool isRoundTrip = Skip(text, 'T');
    const bool hasTime = (isRoundTrip || Skip(text, ' ')) && Take(text, 2, 23, f.hour) && Skip(text, ':') &&
                         Take(text, 2, 59, f.minute) && Skip(text, ':') && Take(text, 2, 59, f.second);
    if (!hasTime) return std::nullopt;
    if (!isRoundTrip) return text.empty() ? std::optional(FromLocal(f)) : std::nullopt;

    int fraction = 0, hours = 0, minutes = 0;
    // Seven digits make at most 9,999,999, so the limit refuses none of them, and the number is
    // already in ticks.
    if (!Skip(text, '.') || !Take(text, kFractionDigits, kTicksPerSecond, fraction)) return std::nullopt;
    const bool isWest = Skip(text, '-');
    const bool hasOffset =
        (isWest || Skip(text, '+')) && Take(text, 2, 23, hours) && Skip(text, ':') && Take(text, 2, 59, minutes);
    if (!hasOffset || !text.empty()) return std::nullopt;

    std::tm calendar = CalendarOf(f);
    const int offset = (isWest ? -60 : 60) * (hours * 60 + minutes);
    // The fields are read as UTC and the offset is taken away: 14:05:09+01:00 becomes 13:05:09
    // UTC.
    return DateTime(TicksOf(timegm(&calendar) - offset, fraction));
}

}  // namespace Engine
