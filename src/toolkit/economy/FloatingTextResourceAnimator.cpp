/*
 * Takes a label from the pool, places it above the start object, turns it to the camera's view and
 * moves it upwards with a random sideways drift. The label returns to the pool when the move
 * completes.
 */
#include "toolkit/economy/FloatingTextResourceAnimator.h"

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

using namespace Engine;

namespace Wrenfield::StackyardEngine::Economy {
namespace {

constexpr float kLookAhead = 500;  ///< units before the camera; far enough for every text to face as it does

}  // namespace

void FloatingTextResourceAnimator::Play(const Object& start, const Object& camera, int amount) const {
    Ui::Label& text = TextPool->Get();
    text.SetText(std::to_string(amount));
    Object& object = text.GetObject();
    const Vec3 from = start.Position() + kUp;
    object.SetPosition(from);
    object.SetRotation(LookRotation(camera.Position() + camera.Forward() * kLookAhead - from, camera.Up()));

    const float aside = Random::Float(-TextFloatingRandomRange.x, TextFloatingRandomRange.x);
    // With a range of (0.5, 2), the text rises by 2 and ends up to 0.5 to either side, along the
    // start object's own right.
    Tween::Move(object, from + kUp * TextFloatingRandomRange.y + start.Right() * aside, FloatingDuration)
        .OnComplete(&text, [&text, pool = Ref(*TextPool)] { pool->Release(text); });
}

}  // namespace Wrenfield::StackyardEngine::Economy
