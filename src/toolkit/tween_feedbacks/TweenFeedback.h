#pragma once

#include "engine/scene/Object.h"
#include "toolkit/data/DataAsset.h"

namespace Wrenfield::StackyardEngine::TweenFeedbacks {

/// A prepared effect without state, which any number of objects can share.
class TweenFeedback : public Data::DataAsset {
public:
    float Duration = 0.5f;  ///< seconds

    /// Completes the object's running tweens first.
    void Play(Engine::Object& object) const;

private:
    virtual void OnTweening(Engine::Object& object) const = 0;
};

class PunchScaleFeedback : public TweenFeedback {
public:
    Engine::Vec3 _targetScale;

private:
    void OnTweening(Engine::Object& object) const override;
};

class ShakeScaleFeedback : public TweenFeedback {
public:
    Engine::Vec3 _targetScale;

private:
    void OnTweening(Engine::Object& object) const override;
};

}  // namespace Wrenfield::StackyardEngine::TweenFeedbacks
