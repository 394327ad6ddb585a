#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/core/TickTimer.h"

class Ellipse;
class Guest;
struct PenInfo;

namespace Game {
class Animal;
class AudienceSeatController;
class DropTriggerArea;
class Inventory;
class MoneyInventory;
class PoopPickUpTriggerArea;
class PoopSystem;
class UnlockEventHandler;
class ZooKeeper;
struct RefCage;
struct RefZooKeeperSkillSet;
}  // namespace Game

/// One size of a dinosaur pen: its animals and their food, its poop, and the guests' queue and viewing
/// stands. Its object stays inactive until its lot unlocks it.
class Pen : public Engine::Component {
public:
    using Points = std::vector<Engine::Ref<Engine::Object>>;
    using Guests = std::vector<Engine::Ref<Guest>>;

    /// What goes on at one viewing stand.
    struct Stand {
        Engine::Ref<Guest> occupant;  ///< watching there, or on the way
        bool hasTrash = false;
    };

    Engine::Event<Game::Inventory&> onFoodInventoryChanged;
    Engine::Event<bool> onPenActive;

    std::string m_name;
    Engine::Ref<Engine::Object> fenceCenterPoint;
    Engine::Ref<Engine::Object> safeZone;  ///< where those who stand on the lot go when the pen is built
    float detectionRadius = 5;             ///< units around the fence's centre
    Points queuePositions;                 ///< from the head; more are made when the row asks for more
    // One of each for every stand. A stand's trash pad is below its point.
    Points standPositions;
    std::vector<Engine::Ref<Game::MoneyInventory>> standMoneyInventories;
    std::vector<Engine::Ref<Game::AudienceSeatController>> audienceSeatControllers;
    Engine::Ref<Engine::Object> m_penNormal, m_penPremium;
    Engine::Ref<Game::Inventory> m_feedingTrayInventory;
    Engine::Ref<Engine::Object> m_foodPoint;
    Engine::Ref<Game::DropTriggerArea> m_feedingDepositoryTriggerArea;  ///< the one named "FeedDepot" when not set
    Engine::Ref<Game::PoopPickUpTriggerArea> m_poopPickUpTriggerArea;
    Engine::Ref<Game::PoopSystem> poopSystem;
    Engine::Ref<Ellipse> m_animalMoveArea;  ///< made to suit the size when there is none
    std::vector<Engine::Ref<Game::Animal>> animals;
    bool m_resideZooKeeper = false;
    /// Buttons that show while the keeper is inside the pen's trigger volume; each has a BoundEventHandler.
    Engine::Ref<Engine::Object> m_3dUi_ZooKeeper, m_3dUi_PenUpgrade;
    bool m_isTrashCreate = true;
    /// The priority categories of the jobs that it gives the workers.
    int m_moveFoodTaskIndex = 0, m_feedTaskIndex = 0, m_trashTaskIndex = 0, m_poopTaskIndex = 0;

    void Unlock(int stage, int id, int size);
    /// For good: its guests go back to roaming.
    void Lock();
    void Upgrade(bool isPremium);
    void UnlockZooKeeper();
    void ShowZooKeeper();
    void OpenUpgradePopup();
    void OpenZooKeeperUpgradePopup();

    /// Takes the guest and sends it to the end of the queue, or refuses it.
    bool AddToQueue(Guest& guest);
    void NotifyGuestArrivedAtQueue(Guest& guest);
    void NotifyGuestArrivedAtStand(Guest& guest);
    void RemoveFromStands(Guest& guest);
    void OutOfQueue(Guest& guest);
    void CleanStandTrash(Engine::Object* stand);
    void SetTrashCreate(bool allowed) { m_isTrashCreate = allowed; }
    Engine::Object& GetNextQueueSlot() const;
    Engine::Vec3 GetNextQueuePosition() const { return GetNextQueueSlot().Position(); }

    void AddPoop(int amount);
    void ClearPoops();
    /// The scene binds this to the tray's change event.
    void OnFoodInventoryChanged(Game::Inventory& inventory);
    void AnimalNormal() { CheckQueueAndMoveToStands(); }
    void AnimalStarving() {}

    const std::string& GetName() const { return m_name; }
    /// Null until it is unlocked.
    const Game::RefCage* GetRefCage() const { return m_refCage; }
    /// What a viewing takes from a guest's budget, and what it leaves on the pile.
    int GetOrgCost() const { return m_cost; }
    std::int64_t GetCost() const;
    /// Seconds.
    float GetStandTime() const;
    float GetSatisfactionRate() const;
    float ZookeeperProperty() const;
    float ZooKeeperStandingTime() const;
    int MoveFoodTaskCallCount() const;
    int MoveFoodTaskIndex() const { return m_moveFoodTaskIndex; }
    int FeedTaskIndex() const { return m_feedTaskIndex; }
    int TrashTaskIndex() const { return m_trashTaskIndex; }
    int PoopTaskIndex() const { return m_poopTaskIndex; }

    const Guests& Queue() const { return queue; }
    const Guests& GuestsInTransit() const { return guestsInTransitToQueue; }
    const std::vector<Stand>& Stands() const { return m_stands; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    const PenInfo* Info() const;
    const Game::RefZooKeeperSkillSet* ZooKeeperRow() const;
    void WireButtons();
    void HideButtons();
    void ShowModel(bool isPremium);
    void HideFeeder();
    void SpawnZooKeeper();

    void MakeQueueSlots();
    void SetUpFood();
    void SetUpZooKeeper();
    void MakeMoveArea();
    void SetUpAnimals();
    void OnFeedingDepositoryInventoryChanged(Game::Inventory& depot);
    void OnAnimalFoodEaten(Game::Animal& eater, bool isEatStart);
    void OnAnimalChangeHungryTimer(Game::Animal& animal);

    void CheckQueueAndMoveToStands();
    void UpdateQueuePositions();
    void MoveToStand(Guest& guest, int stand);
    /// Negative when it is at none.
    int StandOf(const Guest& guest) const;
    bool CreateStandTrash(int stand);
    void StandClear();

    void OnFullPoop();
    Engine::Routine coPoopDecrease();

    const Game::RefCage* m_refCage = nullptr;
    int m_id = 0;
    int m_cost = 0;
    float m_standTime = 3;
    int maxQueueCapacity = 4;
    Guests queue;  ///< head first
    Guests guestsInTransitToQueue;
    std::vector<Stand> m_stands;
    std::vector<int> m_standIndexList;
    Engine::Ref<Game::ZooKeeper> m_zooKeeper;
    Engine::Ref<Game::UnlockEventHandler> m_unlockEventHandlerZooKeeper;
    Engine::Ref<Engine::Object> m_hintIndicator;
    bool m_isUnlock = false;
    bool m_isZooKeeperUnlocked = false;
    bool m_isFullPoop = false;
    TickTimer m_poopDecreaseCooltimer;
    Engine::RoutineHandle m_poopDecreaseRoutine;
};
