/*
 * Sends a pooled icon from a screen position towards the registered target image and pays its
 * amount into the variable at the end of the flight. The target image registers itself with the
 * animator while enabled, and pulses after each landing. An icon holds its variable only until it
 * has paid, which keeps landing and destruction from both paying.
 */
#include "toolkit/economy/FloatingImageResourceAnimator.h"

#include "engine/core/Random.h"
#include "toolkit/helpers/UIUtil.h"
#include "toolkit/pools/AnimatedResourceEntityPool.h"

using namespace Engine;

namespace Wrenfield::StackyardEngine::Economy {
namespace {

constexpr float kScatter = 100;  ///< screen pixels
constexpr Vec3 kPulse{0.7f};
constexpr float kPulseDuration = 0.3f;  ///< seconds
constexpr int kPulseVibrations = 10;

}  // namespace

void FloatingImageResourceAnimator::Play(Vec2 screenSpacePosition, int resourceAmount) {
    // No icon would ever land without a target, so the amount is paid here.
    if (!ResourceTargetImage) return _resource->Add(resourceAmount);
    AnimatedResourceEntity& icon = animatedResourceEntityPool->Get();
    // Has to come before MoveUI, whose scatter point is computed from the icon's new position.
    icon.Initialize(_resource, resourceAmount, *ResourceTargetImage, *animatedResourceEntityPool, screenSpacePosition);
    Helpers::UIUtil::MoveUI(icon.GetObject(), icon.Position() + Vec3(Random::InsideUnitCircle() * kScatter, 0),
                            _visualizationDuration, {&icon, &AnimatedResourceEntity::OnMoveSequenceEnded});
}

void ResourceTargetImage::OnCreate() {
    // Built once and kept paused, so that PlayFeedback can restart the same tween for every
    // landing.
    _tween = Tween::PunchScale(_resourceImageScalable->GetObject(), kPulse, kPulseDuration, kPulseVibrations, 0);
    _tween.KeepWhenComplete().Pause();
}

void ResourceTargetImage::OnEnable() {
    floatingImageResourceAnimator->ResourceTargetImage = this;
}

void ResourceTargetImage::OnDisable() {
    auto& registered = floatingImageResourceAnimator->ResourceTargetImage;
    // Another image may have registered since; clearing without this check would cut off that one.
    if (registered == this) registered = nullptr;
}

void AnimatedResourceEntity::Initialize(std::shared_ptr<Data::Variables::IntVariable> var, int resourceAmount,
                                        ResourceTargetImage& targetImage, Pools::AnimatedResourceEntityPool& entityPool,
                                        Vec2 startingPosition) {
    // Icons are reused, so each flight sets every field anew.
    _intVariable = std::move(var);
    _resourceAmount = resourceAmount;
    _resourceTargetImage = targetImage;
    _animatedResourceEntityPool = entityPool;
    GetObject().SetParent(&targetImage.GetObject());
    GetObject().SetPosition(Vec3(startingPosition, 0));
    GetObject().SetLocalScale({});
}

void AnimatedResourceEntity::OnMoveSequenceEnded() {
    Deliver();
    // Undoes the scale of 0 from Initialize before the icon goes back to the pool.
    GetObject().SetLocalScale(Vec3(1));
    _animatedResourceEntityPool->Release(*this);
    if (_resourceTargetImage) _resourceTargetImage->PlayFeedback();
}

// What was sold is paid for even when the scene ends under the icon.
void AnimatedResourceEntity::Deliver() {
    // The exchange empties the pointer, so an icon that paid 5 on landing adds nothing more when
    // OnDestroy calls this later.
    if (const auto variable = std::exchange(_intVariable, nullptr)) variable->Add(_resourceAmount);
}

}  // namespace Wrenfield::StackyardEngine::Economy
