#pragma once

#include "foundation/core/TwEventSystem.h"

namespace Content {

/// Hears that a stage is being wiped on behalf of things that have not been bought, and so are not listening.
class WipeRelay : public Engine::Component {
public:
    Engine::Event<const EventDeleteStageInfo&> onWipe;

private:
    void OnFirstFrame() override {
        TwEventSystem::Instance().Subscribe<EventDeleteStageInfo>({this, &WipeRelay::Relay});
    }
    void Relay(const EventDeleteStageInfo& wipe) { onWipe.Raise(wipe); }
};

}  // namespace Content
