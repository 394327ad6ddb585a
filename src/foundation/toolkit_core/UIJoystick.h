#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "foundation/toolkit_core/InputChannel.h"

namespace Engine::Ui {
class Group;
}

namespace Wrenfield::StackyardEngine::Actors {

/// A stick whose base appears where a touch begins. Its subclasses differ in where they get the touch from.
class FloatingStick : public Engine::Component {
public:
    static constexpr float TAP_THRESHOLD = 0.2f;  ///< seconds

    /// The base, in an overlay; its first child is the knob. Neither may block the pointer.
    Engine::Ref<Engine::Ui::Group> _background;
    std::shared_ptr<InputChannel> inputChannel;
    float _pressedOpacity = 0.5f;
    float _maxRange = 50;  ///< screen pixels
    bool _horizontalAxisEnabled = true;
    bool _verticalAxisEnabled = true;
    bool _isCenterDynamic = false;  ///< the base follows the knob

protected:
    void OnCreate() override;

    // Screen positions.
    void Press(Engine::Vec2 position);
    void Steer(Engine::Vec2 position);
    void Release();

private:
    void PlaceBase(Engine::Vec2 position);
    float EvaluateInputValue(float offset) const;

    Engine::Ref<Engine::Object> _knob;
    Engine::Vec2 _neutralPosition;
    float _initialOpacity = 1;
    float _touchTime = 0;  ///< seconds
};

/// A press outside the interface puts its base under the finger, and any release ends the touch. The scene
/// adds OnStop to the keeper's stop list, so that an opening panel ends it too.
class UIJoystick : public FloatingStick {
public:
    /// Releases the stick. It stays idle until the next press, even if the finger is still down.
    void OnStop();

private:
    void OnUpdate() override;

    bool _isTouchStart = false;
};

}  // namespace Wrenfield::StackyardEngine::Actors
