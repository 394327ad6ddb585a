#pragma once

#include <cstdint>
#include <string>

/// Amounts as the interface shows them. From a thousand up they are cut, never rounded, to one decimal of
/// their power of a thousand. Anything less, negative amounts too, is written in full.
namespace Game::MoneyFormatter {

/// 999, 1K, 1.1K, 999.9T, 9.2BB
std::string FormatMoney(std::int64_t money);
/// 999, 1.00K, 1.10K
std::string FormatMoney2(std::int64_t money);

}  // namespace Game::MoneyFormatter
