/*
 * Turns star points into star-pass levels, and derives from the level the gold per second, the
 * offline reward and the rewards to claim. Loading reads the saved record, raises it to what the
 * stage's zones and levels have earned, and climbs as far as the points pay for; AddStarPoint
 * climbs again with new points. m_starPassInfo holds the current stage only, while other stages
 * are read from the save, changed and stored back. Climb raises no event: LoadStarPass and
 * OpenLevelUpPopup announce the level, and the popup can wait for the player focus to complete.
 */
#include "park/economy/StarPassManager.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/storage/SaveFiles.h"
#include "engine/storage/SaveFolder.h"
#include "foundation/core/TwEventSystem.h"
#include "foundation/data/CReferenceManager.h"
#include "foundation/storage/SaveManager.h"
#include "park/economy/GameManager.h"
#include "shell/services/ShopManager.h"
#include "shell/ui/PanelPopupManager.h"
#include "shell/ui/UILevelUp.h"
#include "shell/ui/UIRewardAnimationManager.h"

using Define::eStarPassType;

namespace Game {
namespace {

using Flag = bool StarPassRewardConfirm::*;

/// Null for anything but the three tracks.
Flag FlagOf(eStarPassType type) {
    switch (type) {
        case eStarPassType::FREE: return &StarPassRewardConfirm::isFreeConfirmed;
        case eStarPassType::PREMIUM: return &StarPassRewardConfirm::isPremiumConfirmed;
        case eStarPassType::VIP: return &StarPassRewardConfirm::isVipConfirmed;
        default: return nullptr;
    }
}

// A level without an entry counts as unclaimed. FlagOf is tested before its result is used,
// because reading through a null member pointer is undefined.
bool IsMarked(const StarPassInfo& info, eStarPassType type, int level) {
    const auto entry = std::ranges::find(info.listRewardConfirm, level, &StarPassRewardConfirm::level);
    return entry != info.listRewardConfirm.end() && FlagOf(type) && (*entry).*FlagOf(type);
}

// One entry per level holds the flags of all three tracks and is made when first needed. Marking
// the same reward twice changes nothing.
void Mark(StarPassInfo& info, eStarPassType type, int level) {
    std::vector<StarPassRewardConfirm>& entries = info.listRewardConfirm;
    const auto found = std::ranges::find(entries, level, &StarPassRewardConfirm::level);
    StarPassRewardConfirm& entry = found != entries.end() ? *found : entries.emplace_back();
    entry.level = level;
    if (const Flag flag = FlagOf(type)) entry.*flag = true;
}

// False for FREE, which nobody buys: IsRewardAvailable lets that track through itself, and
// ClaimUnclaimedRewards turns it away.
bool IsBought(eStarPassType type) {
    const ShopManager& shop = ShopManager::Instance();
    return (type == eStarPassType::PREMIUM && shop.IsStarpassPremium()) ||
           (type == eStarPassType::VIP && shop.IsStarpassVip());
}

/// In table order; of every track when `type` is NONE.
StarPassManager::Rows RowsOf(int stage, eStarPassType type) {
    // The result points at the table's rows instead of copying them, so it relies on the table
    // staying in place.
    StarPassManager::Rows rows;
    for (const auto& [id, row] : CReferenceManager::Instance().GetRefStarPass()) {
        if (row.Stage == stage && (type == eStarPassType::NONE || row.PassType == int(type))) rows.push_back(&row);
    }
    return rows;
}

int TopLevel(const StarPassManager::Rows& freeRows) {
    // Reads only the last row, so the free track has to stand in ascending order of level.
    return freeRows.empty() ? 0 : freeRows.back()->Level;
}

int CappedSum(int a, int b) {
    return int(std::clamp<std::int64_t>(std::int64_t(a) + b, 0, std::numeric_limits<int>::max()));
}

int CurrentStage() {
    return GameManager::Instance().Stage();
}

}  // namespace

// Works out from the other saves what a stage has earned, without reading the star-pass record.
// With three zones unlocked that are worth 5, 5 and 10, keeper levels of 2, 1 and 0, and 4 points
// per keeper level, it gives 20 + 12 = 32, before workers and marketing are added.
int StarPassManager::EarnedPoints(int stage) {
    SaveManager& saves = SaveManager::Instance();
    // A negative setting counts as 0. The 64-bit result also keeps the products below from
    // overflowing an int.
    const auto config = [](std::string_view key) {
        return std::int64_t(std::max(CReferenceManager::StaticGetCommonConfig<int>(key), 0));
    };
    std::int64_t points = 0;
    const int highest = saves.LoadUnlockInfo(stage).value_or(UnlockInfo()).ID;
    if (const auto* zones = CReferenceManager::Instance().FindRefTriggerGuide(stage)) {
        for (const RefTriggerGuide& zone : *zones) {
            // The saved ID is compared with Order, so every zone up to it counts as unlocked.
            if (zone.Order <= highest) points += std::max(zone.StarPoint, 0);
        }
    }
    const Define::PlayerInfo keeper = saves.LoadPlayerInfo(stage);
    points +=
        (std::int64_t(keeper.speedLevel) + keeper.capacityLevel + keeper.bonusLevel) * config("PlayerCompleteStar");
    // A worker starts at level 1 when hired, which earns nothing.
    for (const WorkerInfo& worker : saves.LoadWorker(stage).value_or(std::vector<WorkerInfo>()))
        points += std::max(worker.Level - 1, 0) * config("WorkerCompleteStar");
    for (const MarketingInfo& skill : saves.LoadMarketing(stage).value_or(std::vector<MarketingInfo>()))
        points += std::int64_t(std::max(skill.SkillLevel, 0)) * config("MarketingCompleteStar");
    return int(std::min<std::int64_t>(points, std::numeric_limits<int>::max()));
}

void StarPassManager::OnEnable() {
    if (ShopManager::IsValid())
        ShopManager::Instance().OnPurchaseSuccess.Add(this, &StarPassManager::OnPurchaseSuccess);
}

void StarPassManager::OnDisable() {
    if (ShopManager::IsValid()) ShopManager::Instance().OnPurchaseSuccess.RemoveAll(this);
}

// The track lists are filled before LoadStarPass, because Need reads the free one. With an empty
// list no level could be climbed.
void StarPassManager::OnFirstFrame() {
    Singleton::OnFirstFrame();
    m_listStarPass = RowsOf(CurrentStage(), eStarPassType::NONE);
    m_listStarPassFree = RowsOf(CurrentStage(), eStarPassType::FREE);
    m_listStarPassPremium = RowsOf(CurrentStage(), eStarPassType::PREMIUM);
    m_listStarPassVip = RowsOf(CurrentStage(), eStarPassType::VIP);
    m_maxLevel = TopLevel(m_listStarPassFree);
    LoadStarPass();
}

void StarPassManager::OnPause(bool paused) {
    if (paused) OnQuit();
}

void StarPassManager::OnQuit() {
    // Before the first frame the record in memory is a blank one.
    if (m_isStarted) Save();
}

void StarPassManager::LoadStarPass() {
    const std::optional<StarPassInfo> saved = SaveManager::Instance().LoadStarPass(CurrentStage());
    m_starPassInfo = saved.value_or(StarPassInfo());
    CatchUp(saved.has_value());
    // CatchUp returns early when no points are missing, yet the saved points may still pay for a
    // level, for instance when the table's prices have dropped.
    Climb();
    OnStarPassLevelChanged.Raise(m_starPassInfo.level);
    AnnouncePoints();
}

void StarPassManager::Save(int stage, const StarPassInfo& info) {
    // The copy in memory has to follow, or the next plain Save would write the old record back.
    if (stage == CurrentStage()) m_starPassInfo = info;
    SaveManager::Instance().SaveStarPass(stage, info);
}

void StarPassManager::Save() {
    SaveManager::Instance().SaveStarPass(CurrentStage(), m_starPassInfo);
}

// The price of the step from `level` to the next. It is found by position, so the free rows must
// lie in level order without gaps. -1 means that no step is left.
int StarPassManager::Need(int level) const {
    return level >= 0 && level < std::ssize(m_listStarPassFree) ? m_listStarPassFree[level]->NeedPoint : -1;
}

void StarPassManager::AnnouncePoints() {
    OnStarPointChanged.Raise(m_starPassInfo.starPoint);
    // At the top the second value is -1, which listeners have to expect.
    OnStarPassChanged.Raise(float(m_starPassInfo.starPoint), float(Need(m_starPassInfo.level)));
}

// Each step takes its price from the points, and the rest carries over: 30 points at level 0, with
// steps of 10 and 15, end at level 2 with 5 left. It stops at the end of the table, where Need
// gives -1.
void StarPassManager::Climb() {
    StarPassInfo& info = m_starPassInfo;
    for (; Need(info.level) != -1 && info.starPoint >= Need(info.level); ++info.level)
        info.starPoint -= Need(info.level);
}

// Adds the prices of the levels already climbed to the loose points, and compares the sum with
// what was earned. Level 2 with 3 points, after steps of 10 and 15, holds 28; if 40 were earned,
// 12 are added. Points beyond the earned sum are left alone.
void StarPassManager::CatchUp(bool isSaved) {
    const int stage = CurrentStage(), earned = EarnedPoints(stage);
    int held = m_starPassInfo.starPoint;
    for (int level = 0; level < m_starPassInfo.level; ++level) held = CappedSum(held, std::max(Need(level), 0));
    if (held >= earned) return;
    // A new record is expected to start short, so only a saved one is worth a warning.
    if (isSaved) {
        Engine::Log::Warning(
            "{} holds {} star points, fewer than the {} that the stage's zones and levels earned: it "
            "catches up with them",
            Engine::SaveFiles::FileName("starpass" + std::to_string(stage)), held, earned);
    }
    m_starPassInfo.starPoint = CappedSum(m_starPassInfo.starPoint, earned - held);
    Climb();
    Save();
}

void StarPassManager::AddStarPoint(int point, bool isDelay) {
    StarPassInfo& info = m_starPassInfo;
    // One call may climb several levels. Comparing with the level before gives a single popup,
    // which shows the last level reached.
    const int levelBefore = info.level;
    info.starPoint = CappedSum(info.starPoint, point);
    Climb();

    if (info.level > levelBefore && isDelay) {
        // Only the popup and the level event wait. The new level and points are already in the
        // record, and are saved below.
        TwEventSystem::Instance().Subscribe<EventFocusPlayerComplete>({this, &StarPassManager::OnFocusPlayerComplete});
    } else if (info.level > levelBefore) {
        OpenLevelUpPopup();
    }
    AnnouncePoints();
    Save();
    UIRewardAnimationManager::Instance().FlyStarFromPlayer(point, m_rectStarPass);
}

void StarPassManager::AddStarPoint(bool isDelay) {
    AddStarPoint(CReferenceManager::StaticGetCommonConfig<int>("ViewADStar"), isDelay);
}

void StarPassManager::OnFocusPlayerComplete(const EventFocusPlayerComplete&) {
    OpenLevelUpPopup();
    // Unsubscribes, so that a later focus event does not open the popup again.
    TwEventSystem::Removesubscribe<EventFocusPlayerComplete>({this, &StarPassManager::OnFocusPlayerComplete});
}

void StarPassManager::OpenLevelUpPopup() {
    if (auto* popup = PanelPopupManager::Instance().OpenPanel<UILevelUp>("Canvas_Level_Up")) {
        popup->SetData(m_starPassInfo.level, 100);
    }
    // Raised even when no panel came up, because GameManager's stage-clear check listens to it.
    OnStarPassLevelChanged.Raise(m_starPassInfo.level);
}

int StarPassManager::GetEarnGoldPerSec() const {
    // VIP wins when both passes are bought. The level serves as an index and is held inside the
    // track: with 10 rows, level 10 still reads the last one.
    const Rows& track = IsBought(eStarPassType::VIP)       ? m_listStarPassVip
                        : IsBought(eStarPassType::PREMIUM) ? m_listStarPassPremium
                                                           : m_listStarPassFree;
    return track.empty() ? 0 : track[std::clamp(m_starPassInfo.level, 0, int(track.size()) - 1)]->EarnGoldPerSec;
}

std::int64_t StarPassManager::CalculateOfflineReward(int offlineTimeSec) const {
    // Time beyond the maximum earns nothing: with a limit of 7,200 seconds and 20 gold per second,
    // 10,000 seconds away pay 144,000.
    const int seconds = std::min(offlineTimeSec, CReferenceManager::StaticGetCommonConfig<int>("OfflineMaxTime"));
    return std::int64_t(GetEarnGoldPerSec()) * seconds;
}

void StarPassManager::ConfirmReward(eStarPassType type, int level) {
    Mark(m_starPassInfo, type, level);
    Save();
}

bool StarPassManager::IsRewardConfirmed(eStarPassType type, int level) const {
    return IsMarked(m_starPassInfo, type, level);
}

bool StarPassManager::IsRewardAvailable() const {
    for (eStarPassType type : {eStarPassType::FREE, eStarPassType::PREMIUM, eStarPassType::VIP}) {
        if (type != eStarPassType::FREE && !IsBought(type)) continue;
        // Rewards count from level 1, so at level 0 there is nothing to claim on any track.
        for (int level = 1; level <= m_starPassInfo.level; ++level) {
            if (!IsRewardConfirmed(type, level)) return true;
        }
    }
    return false;
}

void StarPassManager::GetUnclaimedRewards(int stage, eStarPassType passType, std::int64_t& money, int& diamond) const {
    using Define::eStarPassRewardType;
    // Cleared first, so that both results are 0 when the method leaves early. The sums cover the
    // whole track of the saved record, whatever level it reached.
    money = diamond = 0;
    const auto info = SaveManager::Instance().LoadStarPass(stage);
    if (!info || !FlagOf(passType)) return;
    for (const RefStarPass* row : RowsOf(stage, passType)) {
        if (IsMarked(*info, passType, row->Level)) continue;
        if (row->RewardType == int(eStarPassRewardType::GOLD)) money += row->Amount;
        if (row->RewardType == int(eStarPassRewardType::DIAMOND)) diamond = CappedSum(diamond, row->Amount);
    }
}

void StarPassManager::ClaimUnclaimedRewards(int stage, eStarPassType passType) {
    if (!IsBought(passType)) return;
    const Engine::SaveFolder::Batch claim;
    std::int64_t money = 0;
    int diamond = 0;
    // Totalled before the levels are marked below, since marked levels are left out of the sums.
    GetUnclaimedRewards(stage, passType, money, diamond);
    GameManager::Instance().AddDiamond(diamond);

    auto info = SaveManager::Instance().LoadStarPass(stage);
    if (!info) return;
    // The free track sets how far the marking goes, for the paid tracks too.
    for (int level = 1, top = TopLevel(RowsOf(stage, eStarPassType::FREE)); level <= top; ++level) {
        Mark(*info, passType, level);
    }
    Save(stage, *info);
}

void StarPassManager::AllStageClaimUnclaimedRewards(eStarPassType passType) {
    const Engine::SaveFolder::Batch claims;
    // From stage 4 this visits 3, 2 and 1. The current stage is left out, and at stage 1 nothing
    // happens.
    for (int stage = CurrentStage() - 1; stage >= 1; --stage) ClaimUnclaimedRewards(stage, passType);
}

void StarPassManager::ResetFreeReward(int stage) {
    auto info = SaveManager::Instance().LoadStarPass(stage);
    if (!info) return;
    info->level = info->starPoint = 0;
    // The premium and VIP flags stay, so only the free rewards can be claimed again.
    for (StarPassRewardConfirm& entry : info->listRewardConfirm) entry.isFreeConfirmed = false;
    Save(stage, *info);
}

// Relies on the shop already reporting the pass as bought, because ClaimUnclaimedRewards returns
// at once when IsBought is false. Products whose first item is not a pass change nothing here.
void StarPassManager::OnPurchaseSuccess(const std::string& marketId) {
    using Define::eShopItemType;
    const RefShopProduct* product = ShopManager::Instance().FindShopProduct(marketId);
    if (!product) return;
    if (product->Item1Type == int(eShopItemType::STARPASS_PREMIUM))
        AllStageClaimUnclaimedRewards(eStarPassType::PREMIUM);
    if (product->Item1Type == int(eShopItemType::STARPASS_VIP)) AllStageClaimUnclaimedRewards(eStarPassType::VIP);
}

}  // namespace Game
