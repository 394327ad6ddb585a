/*
 * Switches a lot between its pen variants, of which at most one is open. m_currentLevel is the
 * index of that variant and -1 while nothing is bought, so the size is always the index plus one.
 * A purchase passes through Unlock, which also updates the record; restoring passes through Init,
 * which records nothing. Both end in SetPen, which then clears walkers out of the new pen.
 */
#include "park/pens/PenUnlock.h"

#include "engine/navigation/NavAgent.h"
#include "foundation/core/Util.h"
#include "park/economy/GameManager.h"
#include "park/pens/Pen.h"
#include "park/pens/PenManager.h"
#include "visitors/events/GuideManager.h"
#include "visitors/guests/Guest.h"
#include "visitors/guests/GuestManager.h"
#include "visitors/staff/Worker.h"
#include "visitors/staff/WorkerManager.h"

using namespace Engine;

Pen* PenUnlock::CurrentPen() const {
    return m_currentLevel >= 0 && m_currentLevel < std::ssize(listPen) ? listPen[m_currentLevel].Get() : nullptr;
}

void PenUnlock::Unlock() {
    GetObject().SetActive(true);
    // At the largest size there is nothing to record, and a premium upgrade that was paid for stays.
    if (CurrentPenSize() < std::ssize(listPen)) {
        // The first purchase goes from -1 to 0 and is recorded as size 1. The index has to move
        // first, because CurrentPenSize is derived from it.
        ++m_currentLevel;
        PenManager::Instance().SelectUpgrade(ID, CurrentPenSize(), false);
        if (m_currentLevel == 0) Game::GuideManager::Instance().OpenPens(ID);
    }
    SetPen();
}

void PenUnlock::Init(int level) {
    m_currentLevel = level;
    SetPen();
}

void PenUnlock::SetPen() {
    if (m_currentLevel >= 0 && goEmpty) goEmpty->SetActive(false);
    for (int level = 0; level < std::ssize(listPen); ++level) {
        Pen* pen = listPen[level];
        // With an index of -1 no variant matches, so all of them are locked.
        if (pen && level == m_currentLevel) {
            pen->Unlock(GameManager::Instance().Stage(), ID, CurrentPenSize());
        } else if (pen) {
            pen->Lock();
        }
    }
    UnlockWarpGuest();
}

void PenUnlock::UnlockWarpGuest() const {
    const Pen* pen = CurrentPen();
    if (!pen || !pen->fenceCenterPoint || !pen->safeZone) return;
    const auto isInTheWay = [pen](const Component& walker) {
        return glm::length(Util::XZtoV3(walker.Position() - pen->fenceCenterPoint->Position())) < pen->detectionRadius;
    };

    const Vec3 safety = pen->safeZone->Position();
    // Walks over a copy, so the loop stays valid even if a warp changes the roaming list.
    for (Guest* guest : std::vector(GuestManager::Instance().GetRoamingGuests())) {
        if (guest && isInTheWay(*guest)) guest->StartWarpGuest(safety);
    }
    for (Game::Worker* worker : Game::WorkerManager::Instance().WorkerList()) {
        if (!worker || !isInTheWay(*worker)) continue;
        // A warp drops the path, which the worker's task would take for having arrived.
        NavAgent& agent = *worker->NavAgent();
        // Both values are read before the warp, while the path still exists. A worker who was
        // standing gets no new destination.
        const bool wasWalking = agent.HasPath();
        const Vec3 destination = agent.Destination();
        agent.Warp(safety);
        if (wasWalking) agent.SetDestination(destination);
    }
}
