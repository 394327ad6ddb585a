/*
 * Drives one visitor as a state machine built around walking. Facilities send it somewhere through
 * three move methods, which share BeginWalk and raise m_isMoving a little later; OnUpdate then
 * watches for the arrival, and OnArrive advances the state and reports back to the facility.
 * Between facilities StartRoaming picks a random point or, once time or budget has run out, heads
 * for the dock. Waiting in a pen's queue runs two patience coroutines, which end when the pen
 * sends the guest on or it starts to roam.
 */
#include "visitors/guests/Guest.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "foundation/core/Util.h"
#include "foundation/data/CReferenceManager.h"
#include "park/economy/GameManager.h"
#include "park/pens/Pen.h"
#include "park/pens/PenManager.h"
#include "park/world/HoldableObject.h"
#include "park/world/WorldManager.h"
#include "visitors/events/FeverManager.h"
#include "visitors/guests/BalloonRide.h"
#include "visitors/guests/GuestEmoji.h"
#include "visitors/guests/GuestManager.h"
#include "visitors/guests/MarketingManager.h"
#include "visitors/guests/ShipManager.h"
#include "visitors/guests/VendingMachine.h"

using namespace Engine;
using namespace Game;
using Define::eMarketingSkillType;
using Define::eVisitorType;
using State = Guest::GuestState;

namespace {

constexpr float kTurnSpeed = 720;   ///< degrees per second
constexpr float kMoveDelay = 0.1f;  ///< seconds
constexpr float kRateUnit = 10000;

/// Whether `next` only shuffles a guest within the queue that it is in or is walking to.
bool StaysInQueue(State current, State next) {
    // Walking to a queue and waiting in it count as one: InQueue to MovingToQueue is a shuffle,
    // InQueue to MovingToStand is not.
    const auto both = [&](State moving, State waiting) {
        return (current == moving || current == waiting) && (next == moving || next == waiting);
    };
    return current == next || both(State::MovingToQueue, State::InQueue) ||
           both(State::MovingToVendingMachineQueue, State::InVendingMachineQueue) ||
           both(State::MovingToBalloonRideQueue, State::InBalloonRideQueue);
}

/// Shows only the costume of that index, and returns it.
Object* Wear(const std::vector<Ref<Object>>& costumes, int index) {
    // An index outside the list matches nothing, so all costumes are hidden and the result is
    // null.
    for (int i = 0; i < std::ssize(costumes); ++i) costumes[i]->SetActive(i == index);
    return index >= 0 && index < std::ssize(costumes) ? costumes[index].Get() : nullptr;
}

}  // namespace

void Guest::OnCreate() {
    m_initTime = Time::Now();
    if (m_speedTrailEffect) m_speedTrailEffect->SetActive(false);
}

void Guest::OnFirstFrame() {
    // In 2D the agent may move the guest but must not turn it.
    if (navMeshAgent && GameManager::USE_2D()) navMeshAgent->m_updateRotation = false;
}

void Guest::OnDisable() {
    CancelCalls("FinishViewing");
    StopPatience();
}

void Guest::OnUpdate() {
    if (!navMeshAgent) return;
    if (m_isMoving && Util::ArrivedAtDestination(*navMeshAgent)) {
        // Cleared before OnArrive, because the handling may start a new walk that sets it again;
        // clearing it afterwards would lose that walk's arrival.
        m_isMoving = false;
        OnArrive();
    } else if (m_currentState == State::Idle) {
        GuestManager::Instance().HandleDisembarkingGuest(*this);
    }
    // The prop hangs below the animator's object, not below the hand point, so its position is
    // copied every frame.
    if (m_isPickUp && m_holdableObjectTransform) {
        m_holdableObjectHandler->GetObject().SetPosition(m_holdableObjectTransform->Position());
    }
}

// A new visit

void Guest::Initialize(const RefVisitor* refData, Object* center, Vec3 size) {
    m_refVisitor = refData;
    // Runs even when the check below gives up, so that no walk from the last visit carries on.
    ForgetWalk();
    if (!refData || !normalModel || !VIPModel) return;
    if (!navMeshAgent) navMeshAgent = GetObject().GetComponentInChildren<NavAgent>();
    // Set before Dress, which chooses model and costume by it. ReadyHeldProp in turn must follow
    // Dress, which may replace the animator.
    m_type = eVisitorType(refData->VisitorType);
    Dress(refData->VisitorAssetID);

    const MarketingManager& marketing = MarketingManager::Instance();
    const RefMarketingSkillInfo* funds = marketing.GetSkillInfobyType(eMarketingSkillType::MONEY);
    // Value1 counts ten-thousandths on top of the basic funds: 5000 on funds of 1000 gives 1.5
    // times, or 1500. A fraction is dropped, and without the skill the basic funds stand.
    m_budget = funds ? std::int64_t((funds->Value1 * 1e-4 + 1) * refData->BasicFunds) : refData->BasicFunds;
    m_stayDuration = marketing.Factor(eMarketingSkillType::DURATION_STAY) * float(refData->BasicStayTime);
    CalculateMovingSpeed();

    // The stay is measured from here, so a reused guest gets its full time again.
    m_initTime = Time::Now();
    areaCenter = center;
    areaSize = size;
    // From ten-thousandths to a share: 2500 becomes 0.25.
    m_wasteRate = float(refData->Wasterate) / kRateUnit;
    navMeshAgent->m_autoBraking = false;
    navMeshAgent->m_angularSpeed = kTurnSpeed;
    navMeshAgent->m_avoidOthers = false;
    ReadyHeldProp();
    // A mood that it took into the pool would never go away by itself.
    if (m_guestEmoji) m_guestEmoji->Hide();
}

void Guest::Dress(int costume) {
    const bool isVip = m_type == eVisitorType::VIP;
    normalModel->SetActive(m_type == eVisitorType::NORMAL);
    VIPModel->SetActive(isVip);
    // A VIP wears the costume that its data names; for a normal guest the argument is ignored and
    // the costume is drawn at random.
    Object* worn = isVip ? Wear(m_listVIPCostume, costume)
                         : Wear(m_listNormalCostume, Random::Int(0, int(m_listNormalCostume.size())));
    // From here on the model reference names the costume itself. On the next visit Wear goes
    // through the whole list again, so another costume can still take its place.
    if (worn && GameManager::USE_2D()) {
        (isVip ? VIPModel : normalModel) = worn;
        (isVip ? m_VIPAnimator : m_normalAnimator) = worn->GetComponentInChildren<Animator>(Search::IncludeInactive);
        if (m_speedTrailEffect) {
            m_speedTrailEffect->SetActive(true);
            m_speedTrailEffect->SetParent(worn);
        }
    }
    if (!m_speedTrailEffect) return;
    const Vec3 position = m_speedTrailEffect->LocalPosition(), scale = m_speedTrailEffect->LocalScale();
    // The signs are forced rather than flipped, so repeating this on each visit is harmless: an x
    // of 0.4 or -0.4 ends as -0.4, and a mirrored scale becomes positive.
    m_speedTrailEffect->SetLocalPosition({-std::abs(position.x), position.y, position.z});
    m_speedTrailEffect->SetLocalScale({std::abs(scale.x), scale.y, scale.z});
}

void Guest::ReadyHeldProp() {
    m_isPickUp = false;
    const Animator* animator = CurrentAnimator();
    if (!animator) return;
    // Looked up anew for each visit, since the costume changes.
    m_holdableObjectTransform = Util::FindChildRecursive(animator->GetObject(), m_holdableObjectTransformName);
    if (!m_holdableObjectHandler) return;
    Object& props = m_holdableObjectHandler->GetObject();
    props.SetActive(false);
    // Parented first and then zeroed, so that the prop starts at the animator's origin whatever
    // local position it had before.
    props.SetParent(&animator->GetObject(), Keep::Local);
    props.SetLocalPosition({});
}

void Guest::SetPosition(Vec3 position) {
    GetObject().SetPosition(position);
    // The agent is moved along with the object, so that the two agree on where the guest is.
    if (navMeshAgent) navMeshAgent->Warp(position);
}

// Looks

Animator* Guest::CurrentAnimator() const {
    return m_type == eVisitorType::VIP ? m_VIPAnimator : m_normalAnimator;
}

const std::string& Guest::CurrentMoveAnimationName() const {
    return m_isPickUp ? m_pickUpMoveAnimationName : m_moveAnimationName;
}

const std::string& Guest::CurrentIdleAnimationName() const {
    return m_isPickUp ? m_pickUpIdleAnimationName : m_idleAnimationName;
}

void Guest::MoveAnimation() {
    if (Animator* animator = CurrentAnimator()) animator->Play(CurrentMoveAnimationName());
    UpdateAnimatorSpeed();
}

void Guest::IdleAnimation() {
    if (Animator* animator = CurrentAnimator()) animator->Play(CurrentIdleAnimationName());
    UpdateAnimatorSpeed();
}

void Guest::UpdateAnimatorSpeed() {
    // While walking, the clip runs at the agent's speed so that the steps keep pace with the
    // ground covered; a standing guest plays at 1. Whoever changes the agent's speed or m_isMoving
    // has to call this again.
    if (Animator* animator = CurrentAnimator()) animator->m_speed = m_isMoving ? navMeshAgent->m_speed : 1;
    if (!m_speedTrailEffect) return;
    const bool isHurried = GuestManager::Instance().GuestMovingSpeedBoostValue() > 1 ||
                           FeverManager::Instance().FeverVisitorMovingUpRate() > 1;
    m_speedTrailEffect->SetActive(m_isMoving && isHurried);
}

void Guest::PickupBalloon() {
    if (m_type == eVisitorType::VIP || !m_holdableObjectHandler) return;
    m_isPickUp = true;
    m_holdableObjectHandler->GetObject().SetActive(true);
    m_holdableObjectHandler->SetRandomActiveObject();
    // Played again because the clip names depend on m_isPickUp, which has just changed; otherwise
    // the guest would keep the empty-handed clip until its next move.
    m_isMoving ? MoveAnimation() : IdleAnimation();
    ShowHeartEmoji();
}

void Guest::ShowHeartEmoji() {
    if (m_guestEmoji) m_guestEmoji->ShowHeartEmoji();
}

void Guest::ShowFrownEmoji() {
    if (m_guestEmoji) m_guestEmoji->ShowFrownEmoji();
}

void Guest::ShowAngryEmoji() {
    if (m_guestEmoji) m_guestEmoji->ShowAngryEmoji();
}

// Walking

void Guest::CalculateMovingSpeed() {
    if (!m_refVisitor || !navMeshAgent) return;
    // Worked out from the basic speed every time, never from the current one, so boosts do not
    // pile up and the halving done by StartRoaming is undone.
    navMeshAgent->m_speed = GuestManager::Instance().GuestMovingSpeedBoostValue() *
                            MarketingManager::Instance().Factor(eMarketingSkillType::MOVING_SPEED) *
                            float(m_refVisitor->BasicMovingSpeed) * FeverManager::Instance().FeverVisitorMovingUpRate();
    UpdateAnimatorSpeed();
}

void Guest::ForgetWalk() {
    m_targetPosition.reset();
    m_isMoving = false;
    // A start that is still pending would set m_isMoving for a walk that no longer counts.
    m_startingWalk.Stop();
    CancelCalls("DelayMove");
    // StartWarpGuest leaves a delayed roam behind, which would pull the guest away if a facility
    // claimed it in the meantime.
    CancelCalls("StartRoaming");
}

bool Guest::BeginWalk(Vec3 position, Quat rotation, State nextState) {
    // A squared distance of 1e-10 is 0.00001 units, which only absorbs rounding. The target
    // outlives the arrival, so a guest standing in its slot is recognised too.
    const bool isSamePoint = m_targetPosition && SquaredLength(position - *m_targetPosition) < 1e-10f;
    if (isSamePoint && StaysInQueue(m_currentState, nextState)) return false;

    // Has to come before the new target is stored, because it clears the old one.
    ForgetWalk();
    m_targetPosition = position;
    m_targetRotation = rotation;
    CalculateMovingSpeed();
    // m_isMoving is still false, so the clip starts at speed 1; DelayMove plays it again at
    // walking speed.
    MoveAnimation();
    m_currentState = nextState;
    Util::SafeSetDestination(navMeshAgent, position);
    return true;
}

void Guest::MoveTo(Vec3 position, Quat rotation, State nextState, Pen* pen) {
    if (!BeginWalk(position, rotation, nextState)) return;
    m_currentPen = pen;
    // Placed after the check above, so that an ignored request leaves the patience running and a
    // queue shuffle in place does not reset it.
    StopPatience();
    // Until the end of the frame m_isMoving stays false, so OnUpdate cannot take the new walk for
    // finished before it has begun.
    m_startingWalk = StartRoutine(coMoveAtEndOfFrame());
}

void Guest::MoveToVendingMachine(Vec3 position, Quat rotation, State nextState, VendingMachine* vendingMachine) {
    if (!BeginWalk(position, rotation, nextState)) return;
    m_currentVendingMachine = vendingMachine;
    // Relies on the order of GuestState. The states from MovingToVendingMachineQueue to
    // MovingToVendingMachineStand, with InVendingMachineQueue between them, start after the delay;
    // others such as UsingVendingMachine count as moving at once.
    m_isMoving = nextState < State::MovingToVendingMachineQueue || nextState > State::MovingToVendingMachineStand;
    if (!m_isMoving) DelayMoveSoon();
}

void Guest::MoveToBalloonRide(Vec3 position, Quat rotation, State nextState, BalloonRide* balloonRide,
                              Balloon* balloon) {
    if (!BeginWalk(position, rotation, nextState)) return;
    m_currentBalloonRide = balloonRide;
    m_currentBalloon = balloon;
    // The same range test for the balloon ride: the two queue states and MovingToBalloon wait, the
    // rest do not.
    m_isMoving = nextState < State::MovingToBalloonRideQueue || nextState > State::MovingToBalloon;
    if (!m_isMoving) DelayMoveSoon();
}

void Guest::DelayMove() {
    m_isMoving = true;
    MoveAnimation();
}

void Guest::DelayMoveSoon() {
    // The name is what ForgetWalk cancels by, so the two must match.
    CallLater("DelayMove", kMoveDelay, [this] { DelayMove(); });
}

Routine Guest::coMoveAtEndOfFrame() {
    co_await EndOfFrame{};
    DelayMove();
}

void Guest::TakeTargetRotation() {
    if (!GameManager::USE_2D()) GetObject().SetRotation(m_targetRotation);
}

void Guest::OnArrive() {
    switch (m_currentState) {
        case State::Idle:
        case State::Roaming: return GuestManager::Instance().HandleDisembarkingGuest(*this);
        case State::Exiting: return GuestManager::Instance().ReturnGuest(*this);
        case State::MovingToQueue:
            // The state changes before the pen is told, since the pen may send the guest on from
            // within the call and that newer state must stand.
            m_currentState = State::InQueue;
            IdleAnimation();
            return m_currentPen->NotifyGuestArrivedAtQueue(*this);
        // Reached when the guest was sent with InQueue itself as the next state. Patience starts
        // on this arrival, not on the one from MovingToQueue.
        case State::InQueue: IdleAnimation(); return StartPatience();
        case State::MovingToStand: return OnArriveAtStand();
        case State::MovingToVendingMachineQueue:
            m_currentState = State::InVendingMachineQueue;
            IdleAnimation();
            return m_currentVendingMachine->OnGuestArrivedAtQueuePosition(*this);
        case State::MovingToVendingMachineStand:
            m_currentState = State::InVendingMachineStand;
            IdleAnimation();
            m_currentVendingMachine->OnGuestArrivedAtUsePosition(*this);
            // Follows the switch to idle, so the pick-up idle clip replaces the plain one.
            PickupBalloon();
            return AddSatisfaction("BalloonStandRate");
        case State::MovingToBalloonRideQueue:
            m_currentState = State::InBalloonRideQueue;
            IdleAnimation();
            TakeTargetRotation();
            return m_currentBalloonRide->OnArriveAtBalloonRideQueuePosition(*this);
        case State::MovingToBalloon: return OnArriveAtBalloon();
        case State::InVendingMachineQueue:
        case State::InBalloonRideQueue: return IdleAnimation();
        default: return;
    }
}

void Guest::OnArriveAtStand() {
    m_currentState = State::InStand;
    IdleAnimation();
    m_currentPen->NotifyGuestArrivedAtStand(*this);
    TakeTargetRotation();
    // In 2D TakeTargetRotation does nothing, so the models are told what to face instead.
    if (!GameManager::USE_2D() || !m_currentPen || !m_currentPen->fenceCenterPoint) return;
    for (Object* model : {normalModel, VIPModel}) model->Send("LookTarget", m_currentPen->fenceCenterPoint->Position());
}

void Guest::OnArriveAtBalloon() {
    IdleAnimation();
    TakeTargetRotation();
    // Both references are cleared before the ride is called, since from then on the guest is
    // either a passenger or roaming and no facility holds it. The local copy keeps the ride at
    // hand for the call.
    const Ref<BalloonRide> ride = std::exchange(m_currentBalloonRide, nullptr);
    ride->OnArriveAtBalloonPosition(*this, std::exchange(m_currentBalloon, nullptr));
    AddSatisfaction("BalloonTourRate");
}

void Guest::Ride(Object& seat) {
    Object& object = GetObject();
    // Saved before the new parent changes them. The position is in world space, the rotation and
    // scale are relative to the old parent.
    m_beforeRide = Footing{object.Parent(), object.Position(), object.LocalRotation(), object.LocalScale()};
    SetEnabled(false);
    // An active agent would steer the guest against the balloon that carries it.
    navMeshAgent->SetEnabled(false);
    object.SetParent(&seat);
    object.SetLocalPosition({});
    object.SetLocalRotation({});
}

void Guest::Alight() {
    // Not riding, so there is nothing to restore. Taking the footing out below makes a second call
    // end here too.
    if (!m_beforeRide) return;
    const Footing footing = *std::exchange(m_beforeRide, std::nullopt);
    Object& object = GetObject();
    // The parent comes first, because the saved rotation and scale are relative to it.
    object.SetParent(footing.parent);
    object.SetLocalRotation(footing.localRotation);
    // Drops any mirroring in x: a saved -1 comes back as 1.
    object.SetLocalScale({std::abs(footing.localScale.x), footing.localScale.y, footing.localScale.z});
    object.SetPosition(footing.position);
    SetEnabled(true);
    navMeshAgent->SetEnabled(true);
    // Puts the agent where the guest now stands, as it was off during the whole ride.
    navMeshAgent->Warp(footing.position);
}

// Roaming and leaving

bool Guest::CheckStayDuration() const {
    // The end itself is excluded: with 120 seconds from 12:00:00 this is true at 12:01:59 and
    // false at 12:02:00.
    return m_initTime.AddSeconds(m_stayDuration) > Time::Now();
}

bool Guest::CanAffordToStay() const {
    const WorldManager& world = WorldManager::Instance();
    // A single false is enough to send the guest home.
    return PenManager::Instance().CheckAllPenEntry(m_budget) && world.CheckAllVendingMachineEntry(m_budget) &&
           world.CheckAllBalloonRideEntry(m_budget);
}

void Guest::StartRoaming() {
    // Clears the walk and every facility before the decision, so a leaving guest is as unattached
    // as a roaming one.
    ForgetWalk();
    StopPatience();
    m_currentPen = nullptr;
    m_currentVendingMachine = nullptr;
    m_currentBalloonRide = nullptr;
    m_currentBalloon = nullptr;
    if (!CheckStayDuration() || !CanAffordToStay()) {
        m_currentState = State::Exiting;
        // Or a vending machine, which asks nothing of its customers, would call it back again and again.
        GuestManager::Instance().RemoveRoamingGuest(*this);
        DelayMoveSoon();
        Util::SafeSetDestination(navMeshAgent, ShipManager::Instance().DockPosition()->Position());
        return;
    }

    // Idle stands unless a point is found below; OnUpdate then passes the guest to GuestManager
    // for another try.
    m_currentState = State::Idle;
    m_isMoving = true;
    CalculateMovingSpeed();
    // A stroll goes at half speed, so 3 becomes 1.5. It must follow CalculateMovingSpeed, which
    // sets the full speed, and precede MoveAnimation, which copies the result to the animator.
    navMeshAgent->m_speed /= 2;
    MoveAnimation();
    if (const std::optional<Vec3> point = FindRoamingPoint()) {
        Util::SafeSetDestination(navMeshAgent, *point);
        m_currentState = State::Roaming;
    }
}

std::optional<Vec3> Guest::FindRoamingPoint() const {
    constexpr int kTriesInBox = 20, kTriesNearby = 10;
    constexpr float kSnapRadius = 2;  ///< units

    const GuestManager::GuestMovableArea& box = GuestManager::Instance().GetGuestMovableArea();
    // The first 20 tries cover the whole area and the last 10 the guest's surroundings, which
    // helps when little of the area is walkable. The first candidate with walkable ground close
    // enough ends the search.
    for (int i = 0; i < kTriesInBox + kTriesNearby; ++i) {
        Vec3 candidate;
        if (i < kTriesInBox) {
            // A share of the size on either side of the centre: with a centre at x 10 and a size
            // of 40, a share of 0.25 gives 10 + 10 = 20.
            const Vec3 share{Random::Float(-0.5f, 0.5f), 0, Random::Float(-0.5f, 0.5f)};
            candidate = box.areaCenter->Position() + box.areaSize * share;
            // The guest's own height, so that the snap radius is not used up by the height of the
            // area's centre.
            candidate.y = Position().y;
        } else {
            candidate = Util::RandomStroll(Position());
        }
        if (const std::optional<Vec3> point = NavMesh::NearestPoint(candidate, kSnapRadius)) return point;
    }
    return std::nullopt;
}

void Guest::StartWarpGuest(Vec3 position) {
    Util::StopNavigationAgent(navMeshAgent);
    m_currentState = State::UnlockWarpGuest;
    // Also ends the patience coroutines and a walk about to start, and calls off FinishViewing, so
    // nothing from the old place acts after the jump.
    StopRoutines();
    ForgetWalk();
    IdleAnimation();
    navMeshAgent->Warp(position);
    // Has to come after ForgetWalk, which cancels calls of this name. The random second or two
    // keeps guests that were moved together from setting off together.
    CallLater("StartRoaming", Random::Float(1, 2), [this] { StartRoaming(); });
}

void Guest::StopRoutines() {
    CancelCalls("FinishViewing");
    StopAllRoutines();
}

// Money and satisfaction

void Guest::StartViewing(Pen& pen) {
    m_currentPen = pen;
    // Paid at the start, so a viewing that is cut short is not refunded here.
    m_budget -= pen.GetOrgCost();
    CallLater("FinishViewing", pen.GetStandTime(), [this] { FinishViewing(); });
}

void Guest::FinishViewing() {
    // Read while the pen is still known, since the next step lets go of it. Without a pen the rate
    // is 1.
    const float rate = m_currentPen ? m_currentPen->GetSatisfactionRate() : 1;
    if (Pen* pen = std::exchange(m_currentPen, nullptr)) {
        MoveAnimation();
        pen->RemoveFromStands(*this);
    }
    GuestManager::Instance().AddToRoamingGuests(*this);
    ShowHeartEmoji();
    FeverManager::Instance().AddFeverPoint(rate * float(m_refVisitor->BaseIncrease));
}

void Guest::StartUseVendingMachine(const VendingMachine& vendingMachine) {
    m_budget -= vendingMachine.GetUsageCost();
}

void Guest::AddSatisfaction(std::string_view rateKey) const {
    const float rate = CReferenceManager::StaticGetCommonConfig<float>(rateKey);
    // The configured rate is in ten-thousandths: 5000 with a BaseIncrease of 20 adds 10 points.
    FeverManager::Instance().AddFeverPoint(rate * float(m_refVisitor->BaseIncrease) / kRateUnit);
}

float Guest::PoopDecreaseSatisfaction(const RefCage& refCage) const {
    return float(m_refVisitor->BaseDecrease) * float(refCage.PoopStandRate) / kRateUnit;
}

bool Guest::ShouldDiscardTrash() const {
    return Random::Float() <= m_wasteRate;
}

void Guest::StartPatience() {
    // Without a pen, or without its table row, the guest waits with no limit.
    const RefCage* row = m_currentPen ? m_currentPen->GetRefCage() : nullptr;
    if (!row) return;
    // The table is in milliseconds: 3000 gives 3 seconds.
    m_queueCooltimer.ChangeDuration(float(row->QueueCooltime) / 1000, true);
    m_queueOutCooltimer.ChangeDuration(float(row->QueueOutCooltime) / 1000, true);
    // Ends an earlier pair first, or two sets of coroutines would tick the same timers and drain
    // them twice as fast.
    StopPatience();
    // The rates are ten-thousandths as well: a BaseDecrease of 50 with a QueueRate of 2000 costs
    // 10 points a time.
    const float loss = float(m_refVisitor->BaseDecrease) / kRateUnit;
    m_queueCooltimerRoutine = StartRoutine(coQueueCooltime(loss * float(row->QueueRate)));
    m_queueOutCooltimerRoutine = StartRoutine(coQueueOutCooltime(loss * float(row->QueueOutRate)));
}

void Guest::StopPatience() {
    m_queueCooltimerRoutine.Stop();
    m_queueOutCooltimerRoutine.Stop();
}

Routine Guest::coQueueCooltime(float loss) {
    while (true) {
        m_queueCooltimer.Tick(Time::DeltaTime());
        if (m_queueCooltimer.IsCompleted()) {
            // Starts the next period, so the loss and the frown recur for as long as the guest
            // waits.
            m_queueCooltimer.SetZero();
            FeverManager::Instance().DecreaseFeverPoint(loss);
            ShowFrownEmoji();
        }
        co_await NextFrame{};
    }
}

Routine Guest::coQueueOutCooltime(float loss) {
    while (m_queueOutCooltimer.Tick(Time::DeltaTime()), !m_queueOutCooltimer.IsCompleted()) co_await NextFrame{};
    // The guest is giving up, so the recurring loss must not go on beside the final one.
    m_queueCooltimerRoutine.Stop();
    FeverManager::Instance().DecreaseFeverPoint(loss);
    ShowAngryEmoji();
    // Bound before the guest is handed over to roaming, because StartRoaming clears m_currentPen
    // and the pen still has to be told.
    Pen& pen = *m_currentPen;
    GuestManager::Instance().AddToRoamingGuests(*this);
    pen.OutOfQueue(*this);
}
