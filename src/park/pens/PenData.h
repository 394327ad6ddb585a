#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Game {

/// Marks an object as one that gets hungry.
class HungerSystem : public Engine::Component {};

/// A data asset: places in a pen, and the dinosaurs that may live there.
struct PenData {
    std::vector<Engine::Ref<Engine::Object>> points;
    std::vector<Engine::Template> dinosaurs;
};

}  // namespace Game
