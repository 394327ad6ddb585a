/*
 * Switches between three seat objects according to the state, and plays a spring bump at the end
 * of the first frame.
 */
#include "visitors/guests/AudienceSeatController.h"

#include "engine/tween/FeedbackPlayer.h"

using namespace Engine;

namespace Game {

void AudienceSeatController::SetSeatState(eSeatState state) {
    // The exchange yields the old state, so a repeated one toggles nothing. The field starts as
    // None, which lets the Ready of OnCreate through.
    if (std::exchange(m_seatState, state) == state) return;
    m_readySeat->SetActive(state == eSeatState::Ready);
    m_usingSeat->SetActive(state == eSeatState::Using);
    m_unusableSeat->SetActive(state == eSeatState::Unusable);
}

void AudienceSeatController::OnCreate() {
    SetSeatState(eSeatState::Ready);
    m_springScale = GetObject().AddComponent<FeedbackPlayer>();
    m_springScale->m_effects.push_back(
        {.damping = Vec3(0.3f), .frequency = Vec3(5), .minBump = Vec3(5), .maxBump = Vec3(10)});
    m_springScale->m_timeScale = 0.6f;
}

Routine AudienceSeatController::coPop() {
    co_await EndOfFrame{};
    m_springScale->Play();
}

}  // namespace Game
