/*
 * Formats a number with its step's suffix, using the decimal point of the global locale: 1.5 with
 * "K" gives "1.50K", or "1,50K" under a comma locale.
 */
#include "toolkit/data/symbols/SymbolMap.h"

#include <algorithm>
#include <locale>

#include <fmt/core.h>

namespace Wrenfield::StackyardEngine::Data::Symbols {

std::string SymbolMap::GetSymbolizedValue(float coefficient, int symbolIndex) const {
    std::string text = fmt::format("{:.2f}", coefficient);
    std::ranges::replace(text, '.', std::use_facet<std::numpunct<char>>(std::locale()).decimal_point());
    // A negative index becomes a huge size_t, so at() throws for it too.
    return text + _symbols.at(std::size_t(symbolIndex))->Value();
}

}  // namespace Wrenfield::StackyardEngine::Data::Symbols
