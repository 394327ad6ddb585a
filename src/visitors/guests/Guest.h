#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "foundation/core/TickTimer.h"
#include "foundation/data/Define.h"

class Pen;

namespace Engine {
class Animator;
class NavAgent;
}  // namespace Engine

namespace Game {
class Balloon;
class BalloonRide;
class GuestEmoji;
class HoldableObjectHandler;
class VendingMachine;
struct RefCage;
struct RefVisitor;
}  // namespace Game

/// One visitor. The facilities own their queues and send it to places; the guest walks there, reports
/// back, and keeps its own budget and patience.
class Guest : public Engine::Component {
public:
    enum class GuestState {
        Idle,  ///< wants to roam but has found nowhere to go, and tries again every frame
        Roaming,
        MovingToQueue,
        InQueue,
        MovingToStand,
        InStand,
        Watching,
        MovingToVendingMachineQueue,
        InVendingMachineQueue,
        MovingToVendingMachineStand,
        InVendingMachineStand,
        UsingVendingMachine,
        MovingToBalloonRideQueue,
        InBalloonRideQueue,
        MovingToBalloon,  ///< and while riding it
        InBalloon,
        UsingBalloonRide,
        UnlockWarpGuest,
        Exiting,
    };

    Engine::Ref<Engine::NavAgent> navMeshAgent;  ///< the first below it when not set
    /// In 2D the chosen costume, and its animator, take the place of these.
    Engine::Ref<Engine::Object> normalModel, VIPModel;
    Engine::Ref<Engine::Animator> m_normalAnimator, m_VIPAnimator;
    std::vector<Engine::Ref<Engine::Object>> m_listNormalCostume, m_listVIPCostume;
    std::string m_moveAnimationName = "Walking";
    std::string m_idleAnimationName = "Idle";
    std::string m_pickUpMoveAnimationName = "Pickup_Walking";
    std::string m_pickUpIdleAnimationName = "Pickup_idle";
    std::string m_holdableObjectTransformName = "PickupPoint";
    std::string m_guestName;
    // All optional.
    Engine::Ref<Engine::Object> m_speedTrailEffect;
    Engine::Ref<Game::GuestEmoji> m_guestEmoji;
    Engine::Ref<Game::HoldableObjectHandler> m_holdableObjectHandler;

    std::int64_t m_budget = 0;  ///< may go below 0

    /// Readies it for one visit.
    void Initialize(const Game::RefVisitor* refData, Engine::Object* areaCenter, Engine::Vec3 areaSize);
    void SetPosition(Engine::Vec3 position);

    // A request for the point that it was last sent to, in the same queue, is ignored.
    void MoveTo(Engine::Vec3 position, Engine::Quat rotation, GuestState nextState, Pen* pen);
    void MoveToVendingMachine(Engine::Vec3 position, Engine::Quat rotation, GuestState nextState,
                              Game::VendingMachine* vendingMachine);
    void MoveToBalloonRide(Engine::Vec3 position, Engine::Quat rotation, GuestState nextState,
                           Game::BalloonRide* balloonRide, Game::Balloon* balloon);

    /// Strolls, or goes home when its time or its money has run out.
    void StartRoaming();
    /// Jumps out of the way of a pen that is being built, and roams a moment later.
    void StartWarpGuest(Engine::Vec3 position);
    void StopRoutines();
    void CalculateMovingSpeed();

    /// Rides along on `seat`, doing nothing of its own, until it alights.
    void Ride(Engine::Object& seat);
    /// Stands again where, and as, it stood before the ride.
    void Alight();

    void StartViewing(Pen& pen);
    void StartUseVendingMachine(const Game::VendingMachine& vendingMachine);
    void PickupBalloon();
    float PoopDecreaseSatisfaction(const Game::RefCage& refCage) const;
    /// True while it still has time.
    bool CheckStayDuration() const;
    bool ShouldDiscardTrash() const;

    void ShowHeartEmoji();
    void ShowFrownEmoji();
    void ShowAngryEmoji();
    void SetPoopEmoji() {}

    void OnArriveAtInVendingMachineQueuePosition() { IdleAnimation(); }
    void OnArriveAtInVendingMachineStandPosition() { IdleAnimation(); }
    void OnArriveAtInBalloonRideQueuePosition() { IdleAnimation(); }
    void OnArriveAtInBalloonPosition() { IdleAnimation(); }
    void OnArriveAtUsingBalloonRidePosition() { IdleAnimation(); }

    GuestState GetCurrentState() const { return m_currentState; }
    bool IsMoving() const { return m_isMoving; }
    bool IsRiding() const { return m_beforeRide.has_value(); }
    /// Where a facility has sent it; none while it roams or leaves.
    const std::optional<Engine::Vec3>& TargetPosition() const { return m_targetPosition; }
    // The facility that has it; null for the others, and for all while it roams, rides or leaves.
    Pen* CurrentPen() const { return m_currentPen; }
    Game::VendingMachine* CurrentVendingMachine() const { return m_currentVendingMachine; }
    Game::BalloonRide* CurrentBalloonRide() const { return m_currentBalloonRide; }
    Define::eGuestUseFacility GetUseFacility() const { return m_useFacility; }
    void SetUseFacility(Define::eGuestUseFacility facility) { m_useFacility = facility; }
    const std::string& GetName() const { return m_guestName; }
    Engine::NavAgent* GetNavMeshAgent() const { return navMeshAgent; }
    std::int64_t GetBudget() const { return m_budget; }
    Engine::Animator* CurrentAnimator() const;
    const std::string& CurrentMoveAnimationName() const;
    const std::string& CurrentIdleAnimationName() const;

private:
    friend class GuestManager;

    struct Footing {
        Engine::Ref<Engine::Object> parent;
        Engine::Vec3 position;
        Engine::Quat localRotation;
        Engine::Vec3 localScale;
    };

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnUpdate() override;

    void Dress(int costume);
    void ReadyHeldProp();
    void MoveAnimation();
    void IdleAnimation();
    void UpdateAnimatorSpeed();

    /// False when the request is to be ignored.
    bool BeginWalk(Engine::Vec3 position, Engine::Quat rotation, GuestState nextState);
    void DelayMove();
    void DelayMoveSoon();
    /// Also calls off whatever was about to start one.
    void ForgetWalk();
    Engine::Routine coMoveAtEndOfFrame();
    void OnArrive();
    void OnArriveAtStand();
    void OnArriveAtBalloon();
    void TakeTargetRotation();
    bool CanAffordToStay() const;
    std::optional<Engine::Vec3> FindRoamingPoint() const;

    void FinishViewing();
    void AddSatisfaction(std::string_view rateKey) const;
    void StartPatience();
    void StopPatience();
    Engine::Routine coQueueCooltime(float loss);
    Engine::Routine coQueueOutCooltime(float loss);

    GuestState m_currentState = GuestState::Idle;
    const Game::RefVisitor* m_refVisitor = nullptr;
    Define::eVisitorType m_type = Define::eVisitorType::NORMAL;
    Define::eGuestUseFacility m_useFacility = Define::eGuestUseFacility::NONE;
    Engine::DateTime m_initTime;
    float m_stayDuration = 120;  ///< seconds of the wall clock
    float m_wasteRate = 1;
    Engine::Ref<Engine::Object> areaCenter;
    Engine::Vec3 areaSize;

    bool m_isMoving = false;  ///< its arrival is still to be handled
    bool m_isPickUp = false;
    bool m_isListedAsRoaming = false;
    std::optional<Engine::Vec3> m_targetPosition;
    Engine::Quat m_targetRotation;
    std::optional<Footing> m_beforeRide;
    Engine::Ref<Pen> m_currentPen;
    Engine::Ref<Game::VendingMachine> m_currentVendingMachine;
    Engine::Ref<Game::BalloonRide> m_currentBalloonRide;
    Engine::Ref<Game::Balloon> m_currentBalloon;
    Engine::Ref<Engine::Object> m_holdableObjectTransform;

    TickTimer m_queueCooltimer, m_queueOutCooltimer;
    Engine::RoutineHandle m_queueCooltimerRoutine, m_queueOutCooltimerRoutine;
    Engine::RoutineHandle m_startingWalk;
};
