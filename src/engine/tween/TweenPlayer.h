#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {

/// A tween prepared in the scene, to be played again and again. Disabling it puts the starting values back.
class TweenPlayer : public Component {
public:
    std::function<Tween(Object&)> m_build;
    bool m_playOnEnable = false;

    /// Undoes what the last play did, then builds the tween anew and plays it.
    void Replay();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Undo();

    Tween m_tween;
};

}  // namespace Engine
