#pragma once

#include "content/stage/Purchase.h"

class PenUnlock;

namespace Content {

struct PenPlan {
    int stage = 1;
    int number = 1;  ///< from 1
    std::string theme;
    std::string species;
    Engine::Vec3 anchor;  ///< the middle of the south fence
};

struct PenLot {
    PenUnlock& lot;
    Purchase pen, zooKeeper;
};

/// An empty lot, with its pen's three sizes hidden on it.
PenLot BuildPenLot(Engine::Object& parent, const PenPlan& plan);

}  // namespace Content
