/*
 * Does arithmetic on amounts held as a float and a power of ten. Addition trims both operands,
 * then Align brings them under one symbol so that their numbers can be added directly. Subtraction
 * is built on addition, while comparison needs Align alone.
 */
#include "toolkit/data/symbols/SymbolicFloat.h"

#include <algorithm>
#include <cmath>

#include "foundation/core/Saturating.h"

using namespace Engine;

namespace Wrenfield::StackyardEngine::Data::Symbols {
namespace {

constexpr float kLargestDifference = 2147483648.0f;

// Divides for negative places because 10^3 is exact in a double and 10^-3 is not.
float Shifted(double number, double places) {
    return float(places < 0 ? number / std::pow(10.0, -places) : number * std::pow(10.0, places));
}

}  // namespace

void SymbolicFloat::SetNumber(float number) {
    *this = AutoTrimNumber({_symbol, number, _digits});
}

SymbolicFloat SymbolicFloat::AutoTrimNumber(SymbolicFloat symbolicFloat) {
    const auto [number, symbol, digits] = symbolicFloat;
    // With 3 digits, 12345 gives 4 / 3, rounded to 1 step; 999 gives 2 / 3, also 1; 99 gives 1 /
    // 3, so 0.
    const float steps = std::nearbyint(std::floor(std::log10(number)) / float(digits));
    // Zero gives minus infinity and a negative number NaN, so both return unchanged.
    if (digits <= 0 || !std::isfinite(steps) || steps < 1) return symbolicFloat;
    return {SaturateToInt(std::int64_t(symbol) + int(steps)), Shifted(number, -double(digits) * steps), digits};
}

double SymbolicFloat::Exponent(SymbolicFloat other) const {
    return double(_digits > 0 ? _digits : other._digits) * _symbol;
}

void SymbolicFloat::Align(SymbolicFloat& a, SymbolicFloat& b) {
    const double lead = a.Exponent(b) - b.Exponent(a);
    // Zero fits under any symbol, and must not squeeze the other's number out of range.
    const bool aLeads = b._number == 0 || (a._number != 0 && lead >= 0);
    SymbolicFloat& high = aLeads ? a : b;
    SymbolicFloat& low = aLeads ? b : a;
    if (high._digits <= 0) high._digits = low._digits;
    // With 3 digits, 500 under symbol 1 beside a number under symbol 2 becomes 0.5 under symbol 2.
    low = {high._symbol, Shifted(low._number, -std::abs(lead)), high._digits};
}

SymbolicFloat SymbolicFloat::operator+(SymbolicFloat b) const {
    SymbolicFloat sum = AutoTrimNumber(*this);
    b = AutoTrimNumber(b);
    Align(sum, b);
    sum._number += b._number;
    return sum;
}

SymbolicFloat SymbolicFloat::operator-(SymbolicFloat b) const {
    // Trims b before negating it, as AutoTrimNumber leaves negative numbers alone.
    SymbolicFloat difference = *this + AutoTrimNumber(b) * -1;
    if (difference._number <= 0) difference = {AutoTrimNumber(*this)._symbol, 0, difference._digits};
    difference._number = std::min(difference._number, kLargestDifference);
    return difference;
}

float SymbolicFloat::HowBig(SymbolicFloat b) const {
    // With 3 digits, 2 under symbol 2 against 500 under symbol 1 is 0.004 × 10^3 = 4. The check
    // for zero keeps 0 / 0 from giving NaN.
    return _number == 0 ? 0 : Shifted(double(_number) / b._number, Exponent(b) - b.Exponent(*this));
}

int SymbolicFloat::CompareTo(SymbolicFloat other) const {
    SymbolicFloat self = *this;
    Align(self, other);
    return int(self._number > other._number) - int(self._number < other._number);
}

Json SymbolicFloat::ToJson() const {
    return Json::Members{{"_number", double(_number)}, {"_symbol", _symbol}, {"_digits", _digits}};
}

SymbolicFloat SymbolicFloat::FromJson(const Json& json) {
    return {json.At("_symbol").AsInt(), json.At("_number").AsFloat(), json.At("_digits").AsInt()};
}

}  // namespace Wrenfield::StackyardEngine::Data::Symbols
