#include "foundation/core/EventRelays.h"

void AnimationEventHandler::TriggerAnimationEvent(std::string_view eventName) {
    // By index, since a handler may add actions.
    for (std::size_t i = 0; i < animationEventActions.size(); ++i) {
        if (animationEventActions[i].eventName == eventName) animationEventActions[i].targetEvent.Raise();
    }
}
