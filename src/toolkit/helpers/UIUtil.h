#pragma once

#include "engine/tween/Tween.h"

namespace Wrenfield::StackyardEngine::Helpers::UIUtil {

/// Pops an icon out to `target`, then sends it shrinking to the middle of its parent: 1.3 durations in all.
inline void MoveUI(Engine::Object& object, Engine::Vec3 target, float duration, Engine::Callback<> onComplete) {
    using Engine::Ease, Engine::Tween, Engine::Vec3;
    Tween::Sequence(&object)
        .Append(Tween::Move(object, target, 0.3f * duration))
        .Join(Tween::Scale(object, Vec3(1), 0.3f * duration))
        .Append(Tween::Scale(object, Vec3(0.5f), duration).SetEase(Ease::InBack, 5))
        .Join(Tween::LocalMove(object, {}, 0.7f * duration).SetEase(Ease::InQuart))
        .OnComplete(std::move(onComplete));
}

}  // namespace Wrenfield::StackyardEngine::Helpers::UIUtil
