#pragma once

#include <memory>
#include <string>
#include <vector>

#include "toolkit/data/DataAsset.h"
#include "toolkit/data/symbols/SymbolicFloat.h"

namespace Wrenfield::StackyardEngine::Data::Symbols {

/// The suffix of one step, such as "K".
class Symbol : public DataAsset {
public:
    std::string _value;

    const std::string& Value() const { return _value; }
};

class SymbolMap : public DataAsset {
public:
    std::vector<std::shared_ptr<Symbol>> _symbols;  ///< by step

    /// Two decimals and the suffix. Throws std::out_of_range for a step that it lacks.
    std::string GetSymbolizedValue(float coefficient, int symbolIndex) const;
    std::string GetSymbolizedValue(SymbolicFloat symbolicFloat) const {
        return GetSymbolizedValue(symbolicFloat.Number(), symbolicFloat.Symbol());
    }
};

}  // namespace Wrenfield::StackyardEngine::Data::Symbols
