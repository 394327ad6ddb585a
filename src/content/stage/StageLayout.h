#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Content {

/// Where everything stands in a stage, and what each of its zones buys: assets/stages/Stage<N>.json.
/// Rectangles are in x and z. North is +z, up the screen.
struct StageLayout {
    struct Pen {
        std::string species;
        Engine::Vec3 at;  ///< the middle of its south fence
    };
    struct Prop {
        std::string picture;  ///< a path, or the bare name of one of the theme's pictures
        Engine::Vec3 at;
    };

    int stage = 0;
    std::string theme;
    Engine::Rect bounds;  ///< where one can walk; the sea lies south of it

    Engine::Vec3 dock;  ///< on the south edge
    Engine::Vec3 gate;  ///< in the hedge, north of which lies the extended area
    Engine::Vec3 escapePoint, workerSpawn;
    std::vector<Pen> pens;
    Engine::Vec3 plantDepot, meatDepot;
    Engine::Vec3 officePlayer, officeWorker, officeMarketing;
    std::vector<Engine::Vec3> vending;
    Engine::Vec3 balloonRide;
    std::vector<Engine::Vec3> trashCans, offerPoints, eventPoints;

    std::vector<Engine::Rect> paths;
    std::vector<Prop> props;

    /// What each zone from the second on buys, such as "pen1". The first is the start money.
    std::vector<std::string> purchases;

    std::string FileName() const;
    /// The park before the gate is open.
    Engine::Rect BaseArea() const { return {bounds.min, {bounds.max.x, gate.z}}; }
    /// The ground that each working thing needs, with its pads and queues. No two may overlap.
    std::vector<Engine::Rect> Footprints() const;
};

/// Throws a FatalError that names the file when it is missing or broken.
StageLayout LoadStageLayout(int stage);

}  // namespace Content
