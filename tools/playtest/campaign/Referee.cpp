/*
 * Measures the pace and health of one stage while it is played. AfterFrame counts frames, and on
 * every 60th it updates the purchase times, asks the stuck watch for new cases and folds the park
 * into a checksum. Time is the frame count times the headless step, so the speed of the machine
 * has no part in it. AfterFrame has to run once for each frame played, or the times come out
 * wrong. Report takes a last look at progress and then writes the figures out.
 */
#include "playtest/campaign/Referee.h"

#include <fmt/format.h>

#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "foundation/data/CReferenceManager.h"
#include "park/economy/GameManager.h"
#include "park/economy/StarPassManager.h"
#include "park/items/MoneyInventory.h"
#include "park/pens/PenManager.h"
#include "park/pens/PenUnlock.h"
#include "park/player/PlayerController.h"
#include "park/unlocks/UnlockZoneManager.h"
#include "playtest/Session.h"
#include "visitors/guests/Guest.h"
#include "visitors/guests/GuestManager.h"
#include "visitors/guests/MarketingManager.h"
#include "visitors/staff/WorkerManager.h"

using namespace Engine;
using namespace Game;

namespace Playtest {
namespace {

// Purchases and tips are dated to the look that finds them, so a time can be up to 59 frames late.
constexpr int kFramesPerLook = 60;
constexpr double kHopelessWait = 30 * 60;  ///< seconds

int ZonesBought() {
    return UnlockZoneManager::Instance().UnlockZoneId();
}

/// Zones, hires and levels of every kind. The first zone is the start money, which is no purchase.
int CountPurchases() {
    const Define::PlayerInfo keeper = GameManager::Instance().PlayerInfo();
    // The clamp keeps a zone id of 0 from taking one off the count.
    int count = std::max(ZonesBought() - 1, 0) + keeper.speedLevel + keeper.capacityLevel + keeper.bonusLevel;
    for (const auto& [id, row] : CReferenceManager::Instance().GetRefWorker()) {
        if (const WorkerInfo* worker = WorkerManager::Instance().GetWorkerInfo(id)) count += worker->Level;
    }
    for (const MarketingInfo& skill : MarketingManager::Instance().GetListMarketingInfo()) count += skill.SkillLevel;
    for (const PenUnlock* lot : PenManager::Instance().pens) {
        if (const PenInfo* pen = PenManager::Instance().GetPenInfo(lot->ID)) count += pen->ZooKeeperLevel;
    }
    return count;
}

// Without quotes, so that a missing number becomes a JSON null and 12.6 becomes 13.
template <class Number>
std::string Whole(std::optional<Number> number) {
    return number ? std::to_string(std::lround(*number)) : "null";
}

}  // namespace

Referee::Referee(const Session& session, bool logsPurchases)
    : m_session(session),
      m_logsPurchases(logsPurchases),
      m_errorsBefore(session.Errors().size()),
      m_stage(GameManager::Instance().Stage()),
      m_purchases(CountPurchases()) {}

double Referee::Now() const {
    return double(m_frames) * Runtime::kHeadlessStep;
}

std::size_t Referee::Errors() const {
    return m_session.Errors().size() - m_errorsBefore;
}

void Referee::AfterFrame() {
    // Noted before the early return: a single frame at rest between two looks is enough to clear
    // the keeper.
    if (!Input::IsPointerHeld()) m_stuckWatch.NoteKeeperAtRest();
    if (++m_frames % kFramesPerLook != 0) return;
    if (!IsInStage()) {
        // Forgets the ages of all cases, so none carries over into the next time in the stage. The
        // frame count goes on.
        m_stuckWatch = {};
        return;
    }
    LookAtProgress();
    m_stuck += m_stuckWatch.Look(Now());
    AddParkToChecksum();
}

void Referee::LookAtProgress() {
    if (!m_firstTip && std::ranges::any_of(FindAll<MoneyInventory>(), &MoneyInventory::GetMoney)) m_firstTip = Now();
    if (!m_zonesAtTopLevel && StarPassManager::Instance().IsMaxLevel()) m_zonesAtTopLevel = ZonesBought();

    const int purchases = CountPurchases();
    // A count that falls is ignored too, so m_purchases holds the highest seen.
    if (purchases <= m_purchases) return;
    m_purchases = purchases;
    // The first wait runs from time 0: purchases seen at 40 s and 100 s give waits of 40 and 60.
    // Several within one look count as a single wait.
    const double wait = Now() - std::exchange(m_lastPurchase, Now());
    m_longestWait = std::max(m_longestWait, wait);
    if (!m_firstPurchase) m_firstPurchase = Now();
    if (m_logsPurchases) {
        fmt::print(stderr,
                   "stage {} at {:4.0f} s, after {:3.0f} s: zone {}, purchase {}, star level {}, {} gold left\n",
                   m_stage, Now(), wait, ZonesBought(), purchases, StarPassManager::Instance().StarPassLevel(),
                   GameManager::Instance().Money());
    }
}

void Referee::AddToChecksum(std::int64_t value) {
    constexpr std::uint64_t kPrime = 0x100000001b3;
    // Multiplying after each XOR makes the result depend on the order of the values, not just on
    // which they are. The unsigned product wraps around by design of the type.
    m_checksum = (m_checksum ^ std::uint64_t(value)) * kPrime;
}

void Referee::AddParkToChecksum() {
    const auto addPlace = [this](const Component& walker) {
        // Rounded to hundredths, so 1.234 goes in as 123.
        for (float along : {walker.Position().x, walker.Position().z}) AddToChecksum(std::lround(along * 100));
    };
    AddToChecksum(GameManager::Instance().Money());
    AddToChecksum(m_purchases);
    addPlace(*GameManager::Instance().PlayerController());
    for (const Guest* guest : GuestManager::Instance().AllGuests()) addPlace(*guest);
}

bool Referee::HasGivenUp() const {
    return Now() - m_lastPurchase > kHopelessWait;
}

bool Referee::IsClean() const {
    return m_stuck == 0 && Errors() == 0;
}

std::string Referee::Report(bool isCleared) {
    // Catches a purchase made since the last regular look.
    if (IsInStage()) LookAtProgress();
    return fmt::format(
        R"({{"stage":{},"cleared":{},"minutes":{:.1f},"first_purchase_s":{},"first_tip_s":{},)"
        R"("longest_wait_s":{:.0f},"top_level_at_zone":{},"stuck":{},"errors":{},"checksum":"{:016x}"}})",
        m_stage, isCleared, Now() / 60, Whole(m_firstPurchase), Whole(m_firstTip),
        std::max(m_longestWait, Now() - m_lastPurchase), Whole(m_zonesAtTopLevel), m_stuck, Errors(), m_checksum);
}

}  // namespace Playtest
