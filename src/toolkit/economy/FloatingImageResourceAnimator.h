#pragma once

#include <memory>

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "toolkit/data/variables/Variables.h"

namespace Wrenfield::StackyardEngine::Pools {
class AnimatedResourceEntityPool;
}

namespace Wrenfield::StackyardEngine::Economy {

class ResourceTargetImage;

/// Flies icons to a counter of the interface. Each brings its amount when it lands.
class FloatingImageResourceAnimator : public Data::DataAsset {
public:
    std::shared_ptr<Pools::AnimatedResourceEntityPool> animatedResourceEntityPool;
    std::shared_ptr<Data::Variables::IntVariable> _resource;
    float _visualizationDuration = 0;  ///< seconds; a flight takes 1.3 times as long
    /// Set and cleared by the image itself. Without one nothing flies, and the amount arrives at once.
    Engine::Ref<Economy::ResourceTargetImage> ResourceTargetImage;

    void Play(Engine::Vec2 screenSpacePosition, int resourceAmount);
};

/// Where an animator's icons fly to, while it is enabled.
class ResourceTargetImage : public Engine::Component {
public:
    std::shared_ptr<FloatingImageResourceAnimator> floatingImageResourceAnimator;
    Engine::Ref<Engine::Ui::Image> _resourceImageScalable;

    /// Restarts the image's pulse.
    void PlayFeedback() const { _tween.Restart(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Engine::Tween _tween;
};

/// One flying icon.
class AnimatedResourceEntity : public Engine::Component {
public:
    /// Puts it below the target image, at a screen position and at scale 0.
    void Initialize(std::shared_ptr<Data::Variables::IntVariable> var, int resourceAmount,
                    ResourceTargetImage& targetImage, Pools::AnimatedResourceEntityPool& entityPool,
                    Engine::Vec2 startingPosition);
    void OnMoveSequenceEnded();

private:
    void OnDestroy() override { Deliver(); }
    void Deliver();

    std::shared_ptr<Data::Variables::IntVariable> _intVariable;  ///< until the amount is delivered
    Engine::Ref<Pools::AnimatedResourceEntityPool> _animatedResourceEntityPool;
    Engine::Ref<ResourceTargetImage> _resourceTargetImage;
    int _resourceAmount = 0;
};

}  // namespace Wrenfield::StackyardEngine::Economy
