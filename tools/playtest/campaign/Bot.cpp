#include "playtest/campaign/Bot.h"

#include <ranges>

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Scenes.h"
#include "foundation/core/Util.h"
#include "park/economy/GameManager.h"
#include "park/economy/StarPassManager.h"
#include "park/player/PlayerController.h"
#include "park/unlocks/UnlockMoney.h"
#include "park/unlocks/UnlockZone.h"
#include "park/unlocks/UnlockZoneManager.h"
#include "park/world/CameraManager.h"
#include "playtest/Session.h"
#include "shell/scenes/UIPolicyAndTermsPopup.h"
#include "shell/ui/LongScrollView.h"
#include "shell/ui/UIGuidePopup.h"
#include "shell/ui/UIIngame.h"
#include "shell/ui/UILevelUp.h"
#include "shell/ui/UIOffline.h"
#include "shell/ui/UIRest.h"
#include "shell/ui/UIStageClear.h"
#include "shell/ui/UIStarPass.h"
#include "shell/ui/UIStarPassSlot.h"

using namespace Engine;
using namespace Game;

namespace Playtest {
namespace {

// Seconds.
constexpr float kGlance = 0.25f;       ///< between two looks at what it waits for
constexpr float kReadingTime = 1;      ///< spent on a pop-up
constexpr float kLongestStand = 6;     ///< on one pad
constexpr float kLongestWalk = 130;    ///< long enough for the referee to call it stuck
constexpr float kPanelRetryTime = 10;  ///< after a visit in vain

// Units.
constexpr float kArrived = 0.5f, kCornerTurned = 0.3f;
constexpr float kOffThePad = 3.5f;  ///< from its middle

Vec3 KeeperPosition() {
    return GameManager::Instance().PlayerController()->Position();
}

Vec2 WayTo(Vec3 goal) {
    return Util::XZtoV2(goal - KeeperPosition());
}

/// The corners of the walkers' route that still lie ahead of the keeper; none without a mesh near him.
std::optional<std::vector<Vec3>> CornersAhead(Vec3 goal) {
    const std::optional<NavPath> route = NavMesh::FindPath(KeeperPosition(), goal);
    if (!route) return std::nullopt;
    auto ahead = route->corners | std::views::drop(1) |
                 std::views::drop_while([](Vec3 corner) { return glm::length(WayTo(corner)) <= kCornerTurned; });
    return std::vector<Vec3>(ahead.begin(), ahead.end());
}

/// From the keeper, round every corner. Units.
float LengthOf(const std::vector<Vec3>& corners) {
    float length = 0;
    for (Vec3 from = KeeperPosition(); Vec3 corner : corners)
        length += glm::length(Util::XZtoV2(corner - std::exchange(from, corner)));
    return length;
}

/// The way to one goal, kept from step to step.
///
/// The route that the mesh gives is not always the shortest: from either side of a line it may go round an
/// obstacle by opposite ends. A keeper who took it afresh at every step would turn back at that line for ever, so a
/// new route is only taken when it is clearly shorter than going on, or when the next corner is out of sight.
class Way {
public:
    explicit Way(Vec3 goal) : m_goal(goal) {}

    /// Which way to tilt the stick now, 1 long.
    Vec2 Heading() {
        while (!m_corners.empty() && glm::length(WayTo(m_corners.front())) <= kCornerTurned) {
            m_corners.erase(m_corners.begin());
        }
        if (!m_corners.empty() && !IsInSight(m_corners.front())) m_corners.clear();
        if (std::optional<std::vector<Vec3>> fresh = CornersAhead(m_goal)) {
            if (m_corners.empty() || LengthOf(*fresh) + kShorterByFar < LengthOf(m_corners))
                m_corners = std::move(*fresh);
        }
        return Normalized(WayTo(m_corners.empty() ? m_goal : m_corners.front()));
    }

private:
    static constexpr float kShorterByFar = 1;  ///< units

    static bool IsInSight(Vec3 corner) {
        const std::optional<NavPath> route = NavMesh::FindPath(KeeperPosition(), corner);
        return route && route->isComplete && route->corners.size() <= 2;
    }

    Vec3 m_goal;
    std::vector<Vec3> m_corners;  ///< ahead, the last at the goal or as near to it as the mesh goes
};

/// The button that gets rid of the frontmost pop-up or advertisement, taking only what is free; or null.
const Ui::Button* FindWayOut() {
    std::vector<const Ui::Button*> ways;
    if (const auto* consent = FindFirst<UIPolicyAndTermsPopup>()) ways = {consent->m_agreeButton, consent->btnAllAgree};
    if (const auto* rest = FindFirst<UIRest>()) ways.push_back(rest->m_btnRest);
    if (const auto* offline = FindFirst<UIOffline>()) ways.push_back(offline->m_btnClose);
    if (const auto* levelUp = FindFirst<UILevelUp>()) ways.push_back(levelUp->btnClose);
    if (const auto* guide = FindFirst<UIGuidePopup>()) ways.push_back(guide->m_btnClose);
    for (const Ui::Button* button : FindAll<Ui::Button>()) {
        if (button->GetObject().Name() == "Close") ways.push_back(button);
    }
    const auto way = std::ranges::find_if(ways, Hand::CanTap);
    return way == ways.end() ? nullptr : *way;
}

const Ui::Button* FindFreeReward() {
    for (const UIStarPassSlot* level : FindAll<UIStarPassSlot>()) {
        if (level->freeItem->btnConfirm->GetObject().IsActive()) return level->freeItem->btnConfirm;
    }
    return nullptr;
}

/// The cheapest offer that is worth its price. Once all the zones are bought, only stars are.
std::optional<Offer> ChooseOffer(std::optional<std::int64_t> zonePrice) {
    for (Offer& offer : ListOffers()) {
        if (zonePrice ? float(offer.price) <= offer.worth * float(*zonePrice) : offer.givesStars) return offer;
    }
    return std::nullopt;
}

}  // namespace

void Bot::Play(double quittingTime) {
    if (ClearTheView()) return;

    const UnlockZone* zone = UnlockZoneManager::Instance().GetActiveUnlockZone();
    std::optional<std::int64_t> zonePrice;
    if (zone) zonePrice = zone->m_unlockMoney ? zone->m_unlockMoney->AmountDue() : 0;
    const std::optional<Offer> offer = ChooseOffer(zonePrice);
    const std::int64_t price = offer ? offer->price : zonePrice.value_or(0);
    const bool canPay = GameManager::Instance().Money() >= price;

    const bool hasReward = StarPassManager::Instance().IsRewardAvailable();
    if (m_hand.Now() >= m_nextPanelVisit && (hasReward || (offer && canPay))) {
        if (!(hasReward ? ClaimStarReward() : Buy(*offer))) m_nextPanelVisit = m_hand.Now() + kPanelRetryTime;
    } else if (zone && !offer && canPay) {
        Buy(*zone);
    } else if (const std::optional<Chore> chore = ChooseChore(zonePrice.value_or(price), quittingTime - m_hand.Now())) {
        Do(*chore);
    }
    m_hand.Wait(kGlance);
}

void Bot::Travel(int stage) {
    if (const auto* popup = FindFirst<UIStageClear>(); popup && m_hand.Tap(popup->m_btnNext)) return;
    if (const auto* map = FindFirst<UIAllStageClear>()) {
        const std::array islands{map->m_btnStage1, map->m_btnStage2, map->m_btnStage3, map->m_btnStage4,
                                 map->m_btnStage5};
        if (m_hand.Tap(islands.at(stage - 1)) && m_hand.Tap(map->m_btnNext)) return;
    }
    if (!ClearTheView() && !m_hand.Tap(FindFirst<UIIngame>()->btnMap)) m_hand.Wait(kGlance);
}

bool Bot::ClearTheView() {
    if (IsInStage() && !IsInterrupted()) return false;
    if (const Ref<const Ui::Button> way = FindWayOut()) {
        m_hand.Tap(way);
        m_hand.Wait(kReadingTime);
    } else {
        m_hand.Wait(kGlance);
    }
    return true;
}

bool Bot::IsInterrupted() const {
    return m_hand.IsParkCovered() || CameraManager::Instance().IsFocusing();
}

bool Bot::ClaimStarReward() {
    if (!m_hand.Tap(FindFirst<UIIngame>()->btnStarPass)) return false;
    const auto* pass = FindFirst<UIStarPass>();
    return pass && m_hand.TapInList(*pass->longScrollView->scrollView, FindFreeReward);
}

bool Bot::Buy(const Offer& offer) {
    if (offer.place && !Hand::CanTap(offer.opener)) {
        if (!WalkTo(offer.place->Position())) return false;
        m_hand.Wait(kReadingTime);
    }
    return m_hand.Tap(offer.opener) && offer.buy(m_hand);
}

void Bot::Buy(const UnlockZone& zone) {
    // A pad takes its instalments once a visit.
    if (glm::length(WayTo(zone.Position())) < kOffThePad / 2) {
        const Vec3 aside = zone.Position() - kForward * kOffThePad;
        if (!WalkTo(NavMesh::NearestPoint(aside, kOffThePad).value_or(aside))) return;
    }
    Do({zone.GetObject(), [&] { return zone.IsUnlocked(); }});
}

void Bot::Do(const Chore& chore) {
    const auto isOver = [&] { return !chore.pad || !chore.pad->IsActive() || chore.isDone(); };
    if (!WalkTo(chore.pad->Position(), isOver)) return;
    for (const double end = m_hand.Now() + kLongestStand; m_hand.Now() < end && !isOver() && !IsInterrupted();) {
        m_hand.Wait(kGlance);
    }
}

bool Bot::WalkTo(Vec3 goal, const std::function<bool()>& isPointless) {
    const auto hasArrived = [&] { return glm::length(WayTo(goal)) <= kArrived; };
    Way way(goal);
    for (const double end = m_hand.Now() + kLongestWalk; m_hand.Now() < end && !hasArrived();) {
        if (IsInterrupted() || (isPointless && isPointless())) break;
        m_hand.Steer(way.Heading());
        // Even a banner that covers nothing, like the fever's, takes the stick until the next press.
        if (GameManager::Instance().IsPlayerStopped()) m_hand.LetGo();
    }
    const bool isThere = hasArrived();
    m_hand.LetGo();
    return isThere;
}

}  // namespace Playtest
