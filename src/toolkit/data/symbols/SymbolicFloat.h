#pragma once

#include "engine/core/Json.h"

namespace Wrenfield::StackyardEngine::Data::Symbols {

/// An amount of Number() × 10^(Digits() × Symbol()), for amounts beyond any integer. Every operation keeps
/// the digits, and goes by value whatever the operands' symbols.
class SymbolicFloat {
public:
    SymbolicFloat() = default;
    SymbolicFloat(int symbol, float i, int digits) : _number(i), _symbol(symbol), _digits(digits) {}

    float Number() const { return _number; }
    /// Trims the whole value afterwards.
    void SetNumber(float number);
    /// Which suffix it carries; 0 for none.
    int Symbol() const { return _symbol; }
    void SetSymbol(int symbol) { _symbol = symbol; }
    /// Decimal digits from one symbol to the next: 3 for thousands.
    int Digits() const { return _digits; }

    /// The same amount under the nearest symbol above, if there is one: 12345 is 12.345 thousands, and
    /// 999 is 0.999 of one.
    static SymbolicFloat AutoTrimNumber(SymbolicFloat symbolicFloat);

    SymbolicFloat operator+(SymbolicFloat b) const;
    /// Stops at 0.
    SymbolicFloat operator-(SymbolicFloat b) const;
    SymbolicFloat operator*(float factor) const { return {_symbol, _number * factor, _digits}; }
    bool operator>=(SymbolicFloat b) const { return CompareTo(b) >= 0; }
    bool operator<=(SymbolicFloat b) const { return CompareTo(b) <= 0; }
    /// How many times `b` it is.
    float HowBig(SymbolicFloat b) const;
    /// 1, 0 or -1.
    int CompareTo(SymbolicFloat other) const;

    Engine::Json ToJson() const;
    /// Throws a JsonError.
    static SymbolicFloat FromJson(const Engine::Json& json);

private:
    /// A value without digits of its own goes by the other's.
    double Exponent(SymbolicFloat other) const;
    /// Puts both under the larger of their symbols.
    static void Align(SymbolicFloat& a, SymbolicFloat& b);

    float _number = 0;
    int _symbol = 0;
    int _digits = 0;
};

}  // namespace Wrenfield::StackyardEngine::Data::Symbols
