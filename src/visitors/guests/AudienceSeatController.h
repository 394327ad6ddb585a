#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class FeedbackPlayer;
}

namespace Game {

/// The look of one viewing stand. It pops once when it first appears.
class AudienceSeatController : public Engine::Component {
public:
    enum class eSeatState { None, Ready, Using, Unusable };

    Engine::Ref<Engine::Object> m_readySeat, m_usingSeat, m_unusableSeat;

    void SetSeatState(eSeatState state);

private:
    void OnCreate() override;
    void OnFirstFrame() override { StartRoutine(coPop()); }
    Engine::Routine coPop();

    eSeatState m_seatState = eSeatState::None;
    Engine::Ref<Engine::FeedbackPlayer> m_springScale;
};

}  // namespace Game
