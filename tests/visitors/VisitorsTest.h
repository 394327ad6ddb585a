#pragma once

#include "foundation/data/CReferenceManager.h"
#include "support/ParkTest.h"
#include "visitors/guests/Guest.h"
#include "visitors/guests/GuestManager.h"
#include "visitors/staff/Worker.h"
#include "visitors/staff/WorkerManager.h"

namespace Testing {

class VisitorsTest : public ParkTest {
protected:
    // How many zones of the first stage bring what.
    static constexpr int kPenAndDepot = 3, kShip = 4, kTwoSmallPens = 10, kAllZones = 31;

    /// Starts a stage for a keeper who has learnt to clean.
    void Open(int zones, int stage = 1) {
        SaveZonesBought(zones, stage);
        Play();
        UnlockZoneManager::Instance().SetTrashCleanTutorialComplete(true);
        UnlockZoneManager::Instance().SetPoopCleanTutorialComplete(true);
        Settle();
    }

    static const Game::CReferenceManager& Tables() { return Game::CReferenceManager::Instance(); }

    /// Returns the first of them.
    static Game::Worker& Hire(int workers) {
        Game::WorkerManager& staff = Game::WorkerManager::Instance();
        for (int id = 1; id <= workers; ++id) staff.UnlockWorker(Tables().FindRefWorker(id));
        staff.ActiveUnlockedWorker();
        return *staff.WorkerList().front();
    }

    static std::vector<Guest*> GuestsInPark() {
        std::vector<Guest*> guests;
        for (Guest* guest : GuestManager::Instance().AllGuests()) {
            if (guest->GetObject().IsActive()) guests.push_back(guest);
        }
        return guests;
    }
};

}  // namespace Testing
