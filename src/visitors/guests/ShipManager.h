#pragma once

#include <vector>

#include "foundation/core/Singleton.h"
#include "park/unlocks/IUnlockable.h"

/// Once unlocked, the ship sails in, lands its guests, sails on, waits and comes again, without end.
class ShipManager : public Singleton<ShipManager>, public IUnlockable {
public:
    Engine::Ref<Engine::Object> startPoint, dockPoint, endPoint;
    std::vector<Engine::Ref<Engine::Object>> listShip;  ///< from the smallest

    /// Reads its settings from the common configuration.
    void Load();
    void Unlock() override { SetStartShip(true); }
    void LoadUnlocked() override {}
    void SetStartShip(bool isStartShip);
    /// Does nothing while it is already sailing.
    void StartShip();

    bool IsStartShip() const { return m_isStartShip; }
    bool IsDocked() const { return isDocked; }
    /// Also where guests walk to when they leave.
    Engine::Object* DockPosition() const { return dockPoint; }

private:
    void OnCreate() override;
    /// Shows the model of the ship's present size, and hides the others.
    Engine::Object* ShowModel() const;
    Engine::Routine coSailForEver();
    Engine::Routine coSail(Engine::Vec3 from, Engine::Vec3 to, bool vanishes);

    int baseTotalGuests = 25;
    int maxGuestsPerBatch = 5;
    float guestSpawnInterval = 1;  ///< seconds
    float cooldownTime = 60;       ///< seconds
    float shipSpeed = 5;           ///< units per second
    bool isDocked = false;
    bool m_isStartShip = false;
    Engine::RoutineHandle m_sailing;
};
