#pragma once

#include <functional>
#include <limits>

#include "engine/tween/Tween.h"
#include "foundation/toolkit_core/RowColumnHeight.h"

namespace Wrenfield::StackyardEngine::Helpers::TweenHelper {

// The toolkit's named motions. The object that moves owns them. Rotations are Euler angles in degrees.

/// A scale at which an object is active and yet not to be seen.
inline constexpr Engine::Vec3 kNothing{std::numeric_limits<float>::denorm_min()};
inline constexpr float kDisappearDuration = 0.2f;  ///< seconds

void CompleteAll(const Engine::Object& object);
void KillAllTweens(const Engine::Object& object);

void PunchScale(Engine::Object& object, Engine::Vec3 targetScale, float duration);
void ShakeScale(Engine::Object& object, Engine::Vec3 targetScale, float duration);

Engine::Tween LocalMove(Engine::Object& object, Engine::Vec3 targetPoint, float duration);
void LocalJumpAndRotate(Engine::Object& item, Engine::Vec3 targetPosition, Engine::Vec3 targetRotation, float jumpPower,
                        float duration, Engine::Callback<> onComplete = {});
/// The position is in the world, the rotation local.
void JumpAndRotate(Engine::Object& item, Engine::Vec3 targetPosition, Engine::Vec3 targetRotation, float jumpPower,
                   float duration);
void Jump(Engine::Object& object, Engine::Vec3 targetPoint, float jumpPower, int numJumps, float duration,
          Engine::Callback<> onComplete);
/// At an even pace.
Engine::Tween Jump(Engine::Object& object, Engine::Vec3 targetPoint, float jumpPower, int numJumps, float duration);
/// To where the target is now, in one second.
Engine::Tween Jump(Engine::Object& object, const Engine::Object& target);
/// To a slot of a grid that stands on `pivotPoint`.
void JumpOrganized(Engine::Object& item, const Engine::Object& pivotPoint,
                   const Interactables::RowColumnHeight& rowColumnHeight, float jumpHeight, float jumpDuration,
                   int index, Engine::Callback<> onComplete);
/// The same, turning upright on the way.
void JumpOrganized(Engine::Object& item, const Engine::Object& pivotPoint,
                   const Interactables::RowColumnHeight& rowColumnHeight, float jumpHeight, float jumpDuration,
                   int index);
/// Into its new parent, shrinking; it is deactivated there.
void SetParentAndJump(Engine::Object& object, Engine::Object& to, Engine::Callback<> onJumped = {});

/// Activates it first.
void ShowSlowly(Engine::Object& object, Engine::Vec3 targetScale, float duration, Engine::Callback<> onComplete = {});
void ScaleDownSlowlyInBack(Engine::Object& object, float duration);
Engine::Tween DisappearSlowly(Engine::Object& object, float duration, Engine::Callback<> onCompleted = {});
void DisappearSlowlyAndDeactivate(Engine::Object& object);

/// Ignores the time scale.
void DelayedCall(const Engine::Tracked* owner, float delay, std::function<void()> callback);

/// Counts from what is collected up to the price, or as far as `myResource` goes, and never beyond whatever
/// the ease. A whole price takes `spendingDuration`.
Engine::Tween SpendResource(const Engine::Tracked* owner, int requiredResource, int collectedResource, int myResource,
                            float spendingDuration, Engine::Ease resourceSpendEase,
                            std::function<void(int)> onTweenUpdate);

}  // namespace Wrenfield::StackyardEngine::Helpers::TweenHelper
