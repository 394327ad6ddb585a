#pragma once

#include <deque>
#include <utility>
#include <vector>

#include "engine/scene/Template.h"
#include "foundation/core/Singleton.h"

class Guest;
class PenUnlock;

namespace Game {
struct RefVisitor;
}

/// Owns the guests: their pool, the ship's batches, the list of those who are free, and the choice of
/// where each goes next.
class GuestManager : public Singleton<GuestManager> {
public:
    struct GuestMovableArea {
        Engine::Ref<Engine::Object> areaCenter;
        Engine::Vec3 areaSize;
    };
    /// Each kind of guest with its share, 0..1.
    using Chances = std::vector<std::pair<const Game::RefVisitor*, float>>;

    Engine::Template guestTemplate;
    int initialPoolSize = 30;
    Engine::Ref<Engine::Object> spawnPosition;
    /// Where guests roam: the first box, or the second once the extended area is open.
    std::vector<GuestMovableArea> guestMovableAreas;

    /// Lands a ship's guests in batches, `interval` seconds apart, VIPs first.
    Engine::Routine SpawnGuestsRoutine(int totalCount, int maxPerBatch, float interval);
    /// Null for an empty list.
    static const Game::RefVisitor* SelectGuestByProbability(const Chances& chances);

    /// Offers the guest to the facilities, seven times in ten to a pen first; it roams if none takes it.
    void HandleDisembarkingGuest(Guest& guest);
    bool IsGuestCanPen(Guest& guest);
    bool IsGuestCanVendingMachine(Guest& guest);
    bool IsGuestCanBalloonRide(Guest& guest);

    /// Those in the pool, whose objects are inactive, included.
    const std::vector<Engine::Ref<Guest>>& AllGuests() const { return m_allGuests; }
    const std::vector<Engine::Ref<Guest>>& GetRoamingGuests() const { return m_roamingGuests; }
    /// Also starts it roaming, which may send it home.
    void AddToRoamingGuests(Guest& guest);
    void RemoveRoamingGuest(Guest& guest);
    void ReturnGuest(Guest& guest);
    const GuestMovableArea& GetGuestMovableArea() const;

    float GuestMovingSpeedBoostValue() const { return m_guestMovingSpeedBoostValue; }
    void ApplyBoostSpeed(float guestMovingSpeedBoostValue);
    void EndBoostSpeed() { ApplyBoostSpeed(1); }
    void CalculateGuestMovingSpeed();

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    Engine::Object& MakeGuest();
    void Land(const Game::RefVisitor* kind);

    std::deque<Engine::Ref<Engine::Object>> guestPool;
    std::vector<Engine::Ref<Guest>> m_allGuests;
    std::vector<Engine::Ref<Guest>> m_roamingGuests;
    std::vector<bool (GuestManager::*)(Guest&)> m_guestCanActions;
    std::vector<Engine::Ref<PenUnlock>> m_shuffledLots;  ///< kept, so that a choice allocates nothing
    float m_guestMovingSpeedBoostValue = 1;
};
