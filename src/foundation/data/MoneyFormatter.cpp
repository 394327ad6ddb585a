/*
 * Cuts an amount to tenths of its largest fitting power of a thousand, in integer arithmetic
 * throughout, so no floating-point rounding can lift 999,999 to 1000K.
 */
#include "foundation/data/MoneyFormatter.h"

#include <fmt/core.h>

#include "engine/platform/Platform.h"

namespace Game::MoneyFormatter {
namespace {

constexpr const char* suffixes[] = {"", "K", "M", "B", "T", "AA", "BB", "CC"};

std::string Format(std::int64_t money, bool twoDecimals) {
    if (money < 1000) return std::to_string(money);

    int power = 1;
    std::int64_t tenths = money / 100;
    // 1,234,567 gives 12345 tenths, then 12 with power 2: 1.2M. The largest int64 stops at power
    // 6, inside the suffixes.
    for (; tenths >= 10'000; tenths /= 1000) ++power;

    if (!twoDecimals && tenths % 10 == 0) return fmt::format("{}{}", tenths / 10, suffixes[power]);
    return fmt::format("{}{}{}{}{}", tenths / 10, Engine::Platform::DecimalMark(), tenths % 10, twoDecimals ? "0" : "",
                       suffixes[power]);
}

}  // namespace

std::string FormatMoney(std::int64_t money) {
    return Format(money, false);
}

std::string FormatMoney2(std::int64_t money) {
    return Format(money, true);
}

}  // namespace Game::MoneyFormatter
