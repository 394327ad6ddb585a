#pragma once

#include <memory>

#include "toolkit/pools/TextPool.h"

namespace Wrenfield::StackyardEngine::Economy {

/// Shows an amount rising from an object in the world.
class FloatingTextResourceAnimator : public Data::DataAsset {
public:
    std::shared_ptr<Pools::TextPool> TextPool;
    Engine::Vec2 TextFloatingRandomRange;  ///< units: the spread to either side, and the rise
    float FloatingDuration = 0;            ///< seconds

    void Play(const Engine::Object& start, const Engine::Object& camera, int amount) const;
};

}  // namespace Wrenfield::StackyardEngine::Economy
