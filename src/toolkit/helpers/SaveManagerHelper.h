#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "toolkit/data/variables/Saveable.h"

namespace Wrenfield::StackyardEngine::Helpers::SaveManagerHelper {

using Saveables = std::vector<std::shared_ptr<Data::Variables::Saveable>>;

/// Every saveable that shares its id with another, in the list's order.
inline Saveables FindDuplicates(const Saveables& inputList) {
    Saveables duplicates;
    for (const auto& saveable : inputList) {
        const auto uses = std::ranges::count(inputList, saveable->SaveId(), &Data::Variables::Saveable::_saveId);
        if (uses > 1) duplicates.push_back(saveable);
    }
    return duplicates;
}

}  // namespace Wrenfield::StackyardEngine::Helpers::SaveManagerHelper
