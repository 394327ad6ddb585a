#pragma once

#include <string>

#include "engine/core/Json.h"
#include "toolkit/data/DataAsset.h"

namespace Wrenfield::StackyardEngine::Data::Variables {

/// A value that a SaveManager keeps in its file.
class Saveable : public DataAsset {
public:
    std::string _saveId;  ///< its key in the file: never change it after a release

    const std::string& SaveId() const { return _saveId; }

    virtual Engine::Json GetDefaultValue() const = 0;
    /// Throws a JsonError, and changes nothing, for a value of another type.
    virtual void RestoreState(const Engine::Json& obj) = 0;
    virtual Engine::Json CaptureState() const = 0;
};

}  // namespace Wrenfield::StackyardEngine::Data::Variables
