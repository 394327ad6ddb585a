#pragma once

#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"

namespace Content {

/// Something in the park that zones can buy, as its builder describes it to the zones' builder.
struct Purchase {
    std::vector<Engine::Object*> targets;        ///< each carries an IUnlockable
    std::string picture;                         ///< shown on the pad
    Engine::Vec3 firstPad;                       ///< where it is bought, in the world
    Engine::Vec3 laterPad;                       ///< where it is made larger
    Engine::SpriteRenderer* emptyLot = nullptr;  ///< the ground that is marked out for it until then
};

}  // namespace Content
