#pragma once

#include <cstdint>

#include "engine/physics/Shape.h"

struct btDbvtNode;

namespace Engine {

class RigidBody;

namespace Physics {

/// A live collider, as the physics last saw it.
struct Volume {
    enum Role { kWall, kTrigger, kBody, kRoleCount };

    Collider& collider;
    const Object& object;
    std::uint64_t serial = 0;  ///< in order of going live; every ordering goes by it

    Affine toWorld;
    Vec3 center;
    Form form;
    bool isTrigger = false;

    Shape shape;
    Role role = kWall;
    Ref<RigidBody> rigidBody;
    btDbvtNode* leaf = nullptr;  ///< in the tree of its role; null until it is first seen
    bool hasChanged = false;     ///< since its overlaps were last looked for
    LiveList<Volume>::Place place;
};

}  // namespace Physics
}  // namespace Engine
