/*
 * Starts engine tweens with the toolkit's fixed eases, jump counts and end scales. Functions that
 * return a Tween let the caller chain it or put it in a sequence; the others start it and let go,
 * so that it can be reached later only through the object or owner it runs on. Jumps to a grid
 * slot first work out a world point and then go through the plain jumps.
 */
#include "toolkit/helpers/TweenHelper.h"

using namespace Engine;

namespace Wrenfield::StackyardEngine::Helpers::TweenHelper {
namespace {

constexpr float kPopOvershoot = 2;

// The grid's point is taken in the pivot's own space, so the slots follow wherever the pivot
// stands. It is worked out once, when the jump starts; a pivot that moves afterwards does not
// redirect the item.
Vec3 SlotOn(const Object& pivotPoint, const Interactables::RowColumnHeight& layout, int index) {
    return pivotPoint.ToWorld().Apply(StackyardHelper::GetPoint(index, layout));
}

// The lambda holds only a reference to the object, which is why the object also goes along as the
// callback's owner.
Callback<> Deactivation(Object& object) {
    return {&object, [&object] { object.SetActive(false); }};
}

}  // namespace

void CompleteAll(const Object& object) {
    Tween::CompleteAll(object);
}

void KillAllTweens(const Object& object) {
    Tween::KillAll(object);
}

void PunchScale(Object& object, Vec3 targetScale, float duration) {
    Tween::PunchScale(object, targetScale, duration, 2, 1);
}

void ShakeScale(Object& object, Vec3 targetScale, float duration) {
    Tween::ShakeScale(object, targetScale, duration, 10, 90);
}

Tween LocalMove(Object& object, Vec3 targetPoint, float duration) {
    return Tween::LocalMove(object, targetPoint, duration);
}

void LocalJumpAndRotate(Object& item, Vec3 targetPosition, Vec3 targetRotation, float jumpPower, float duration,
                        Callback<> onComplete) {
    // The turn and the jump run side by side for the same time; only the jump carries the
    // completion callback.
    Tween::LocalRotate(item, targetRotation, duration);
    Tween::LocalJump(item, targetPosition, jumpPower, 1, duration).OnComplete(std::move(onComplete));
}

void JumpAndRotate(Object& item, Vec3 targetPosition, Vec3 targetRotation, float jumpPower, float duration) {
    Tween::LocalRotate(item, targetRotation, duration);
    Tween::Jump(item, targetPosition, jumpPower, 1, duration);
}

void Jump(Object& object, Vec3 targetPoint, float jumpPower, int numJumps, float duration, Callback<> onComplete) {
    Tween::Jump(object, targetPoint, jumpPower, numJumps, duration).OnComplete(std::move(onComplete));
}

// Leaving out the callback selects this overload, and with it the linear ease, which the one with
// a callback does not set.
Tween Jump(Object& object, Vec3 targetPoint, float jumpPower, int numJumps, float duration) {
    return Tween::Jump(object, targetPoint, jumpPower, numJumps, duration).SetEase(Ease::Linear);
}

Tween Jump(Object& object, const Object& target) {
    return Tween::Jump(object, target.Position(), 1, 1, 1);
}

void JumpOrganized(Object& item, const Object& pivotPoint, const Interactables::RowColumnHeight& rowColumnHeight,
                   float jumpHeight, float jumpDuration, int index, Callback<> onComplete) {
    Jump(item, SlotOn(pivotPoint, rowColumnHeight, index), jumpHeight, 1, jumpDuration, std::move(onComplete));
}

void JumpOrganized(Object& item, const Object& pivotPoint, const Interactables::RowColumnHeight& rowColumnHeight,
                   float jumpHeight, float jumpDuration, int index) {
    // The empty braces are a zero local rotation. The overload with a callback leaves the item's
    // rotation alone.
    JumpAndRotate(item, SlotOn(pivotPoint, rowColumnHeight, index), {}, jumpHeight, jumpDuration);
}

void SetParentAndJump(Object& object, Object& to, Callback<> onJumped) {
    constexpr float kDuration = 0.4f, kEndScale = 0.00001f, kOvershoot = 5;
    // The parent must be set first: the jump is local, so its zero target is then the new parent's
    // origin.
    object.SetParent(&to);
    Tween::LocalJump(object, {}, 1, 1, kDuration).OnComplete(std::move(onJumped));
    // This ends after the same 0.4 seconds as the jump, but in a callback of its own, so onJumped
    // should not count on the object being already inactive or still active.
    Tween::Scale(object, Vec3(kEndScale), kDuration).SetEase(Ease::InBack, kOvershoot).OnComplete(Deactivation(object));
}

void ShowSlowly(Object& object, Vec3 targetScale, float duration, Callback<> onComplete) {
    object.SetActive(true);
    // The ease overshoots the target scale and then settles back on it, which gives the pop.
    Tween::Scale(object, targetScale, duration).SetEase(Ease::OutBack, kPopOvershoot).OnComplete(std::move(onComplete));
}

void ScaleDownSlowlyInBack(Object& object, float duration) {
    Tween::Scale(object, kNothing, duration).SetEase(Ease::InBack);
}

Tween DisappearSlowly(Object& object, float duration, Callback<> onCompleted) {
    // The object is still active at the end, only too small to see; deactivating or releasing it
    // is up to onCompleted.
    return Tween::Scale(object, kNothing, duration)
        .SetEase(Ease::InBack, kPopOvershoot)
        .OnComplete(std::move(onCompleted));
}

void DisappearSlowlyAndDeactivate(Object& object) {
    Tween::Scale(object, kNothing, kDisappearDuration).OnComplete(Deactivation(object));
}

void DelayedCall(const Tracked* owner, float delay, std::function<void()> callback) {
    Tween::Wait(owner, delay).IgnoreTimeScale().OnComplete(owner, std::move(callback));
}

Tween SpendResource(const Tracked* owner, int requiredResource, int collectedResource, int myResource,
                    float spendingDuration, Ease resourceSpendEase, std::function<void(int)> onTweenUpdate) {
    // The target is a running total: with a price of 100, 30 collected and 50 at hand, it is 30 +
    // min(50, 70) = 80. The outer max keeps it from falling below what is already collected when
    // the counter is negative or the price is exceeded.
    const int target = collectedResource + std::max(std::min(myResource, requiredResource - collectedResource), 0);
    // A target of 80 out of 100 takes 0.8 of spendingDuration. A price of zero or less gets no
    // duration, which also avoids dividing by it.
    const float duration = requiredResource > 0 ? float(target) / float(requiredResource) * spendingDuration : 0;
    const auto apply = [=](float share) {
        // The clamp holds back eases that overshoot. Doubles keep large sums exact where a float
        // would lose whole units, and the callback receives the total so far, not the step.
        onTweenUpdate(int(std::lround(std::lerp(double(collectedResource), double(target), Clamp01(share)))));
    };
    return Tween::Value(owner, 0, 1, duration, apply).SetEase(resourceSpendEase);
}

}  // namespace Wrenfield::StackyardEngine::Helpers::TweenHelper
