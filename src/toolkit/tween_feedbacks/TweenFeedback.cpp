/*
 * Plays a scale effect on an object after bringing its running tweens to their end, so that the
 * effect starts from a finished state and not from a half-way scale. The subclass supplies the
 * effect itself.
 */
#include "toolkit/tween_feedbacks/TweenFeedback.h"

#include "toolkit/helpers/TweenHelper.h"

using namespace Engine;

namespace Wrenfield::StackyardEngine::TweenFeedbacks {

void TweenFeedback::Play(Object& object) const {
    Helpers::TweenHelper::CompleteAll(object);
    OnTweening(object);
}

void PunchScaleFeedback::OnTweening(Object& object) const {
    Helpers::TweenHelper::CompleteAll(object);  // a completed tween may have started another
    Helpers::TweenHelper::PunchScale(object, _targetScale, Duration);
}

void ShakeScaleFeedback::OnTweening(Object& object) const {
    Helpers::TweenHelper::ShakeScale(object, _targetScale, Duration);
}

}  // namespace Wrenfield::StackyardEngine::TweenFeedbacks
