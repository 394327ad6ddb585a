#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"

namespace Wrenfield::StackyardEngine::Data {

/// Settings and state that scenes share and that outlive them. Hold one by std::shared_ptr; whatever an
/// asset's own templates make points back to it by Ref, so that the two do not keep each other alive.
class DataAsset : public Engine::Tracked {
public:
    std::string Name;  ///< for the log

    /// The load step. It runs once the settings are made.
    virtual void OnEnable() {}
};

/// Makes an asset, hands it to `configure` and loads it.
///
///     auto money = Data::LoadAsset<IntVariable>([](IntVariable& asset) { asset._saveId = "money"; });
template <class Asset, class Configure>
std::shared_ptr<Asset> LoadAsset(Configure&& configure) {
    auto asset = std::make_shared<Asset>();
    configure(*asset);
    asset->OnEnable();
    return asset;
}

}  // namespace Wrenfield::StackyardEngine::Data
