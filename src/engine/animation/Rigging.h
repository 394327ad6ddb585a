#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// Keeps its object turned toward a target, after the frame's animation.
class LookAtConstraint : public Component {
public:
    Ref<Object> m_target;

private:
    void OnLateUpdate() override;
};

/// How far each blend shape of a 3D model's mesh is applied, from 0 to 100.
class BlendShapes : public Component {
public:
    std::vector<float> m_weights;
};

}  // namespace Engine
