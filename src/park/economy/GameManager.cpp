/*
 * Runs one stage's economy. On the first frame it restores the balances, the other managers, the
 * keeper's levels and the boosts, in that order, and then it answers requests to earn, spend,
 * level up, boost and hand out items. The balances change only in SetMoney and SetDiamond. A
 * purchase goes through a TrySpend method, and the level or boost follows only when that method
 * returns true. Star-pass levels and unlocked zones both lead to the stage-clear check. Items come
 * from a pool or a template, and must go back by the matching route.
 */
#include "park/economy/GameManager.h"

#include <limits>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/SaveFolder.h"
#include "foundation/core/FirstFrameOrder.h"
#include "foundation/core/Presentation.h"
#include "foundation/core/Saturating.h"
#include "foundation/core/SceneObjectPool.h"
#include "foundation/data/CReferenceManager.h"
#include "foundation/storage/SaveManager.h"
#include "park/economy/StarPassManager.h"
#include "park/items/Item.h"
#include "park/items/MoneyInventory.h"
#include "park/pens/PenManager.h"
#include "park/player/PlayerController.h"
#include "park/unlocks/UnlockZoneManager.h"
#include "park/world/Markers.h"
#include "shell/scenes/GameSceneManager.h"
#include "shell/services/AdManager.h"
#include "shell/services/AppOpenAdController.h"
#include "shell/ui/PanelPopupManager.h"
#include "shell/ui/PanelTemplateManager.h"
#include "visitors/events/BoostManager.h"
#include "visitors/events/EventManager.h"
#include "visitors/guests/MarketingManager.h"
#include "visitors/guests/ShipManager.h"
#include "visitors/staff/WorkerManager.h"

using namespace Engine;
using namespace Game;
using Define::eCurrencyType;
using Define::ePlayerSkill;

namespace {

constexpr int kMaxLevel = Define::PlayerInfo::MAX_SKILL_LEVEL;
constexpr float kThrowInterval = 0.1f;  ///< seconds before each thrown coin
// By amount, 999 wants one piece, 1,000 wants two and 100,000 wants three.
constexpr std::int64_t kTwoPiecesFrom = 1'000;
constexpr std::int64_t kThreePiecesFrom = 100'000;

// The cast to a reference throws std::bad_cast when the component is not an Item. Init runs at
// every hand-out, so a reused item passes through it just like a new one.
Item& Prepared(Component& component) {
    Item& item = dynamic_cast<Item&>(component);
    item.Init();
    return item;
}

Item& MakeUnder(const Template& recipe, Object& point) {
    return Prepared(*Ref(recipe.Instantiate(&point).GetComponent<Item>()));
}

// The item leaves its pile or carrier first, so the pool receives an object that hangs under
// nothing.
void ReturnTo(SceneObjectPool& pool, Item& item) {
    item.GetObject().SetParent(nullptr);
    pool.ReleaseToChild(item);
}

// Casting a float outside the 64-bit range is undefined, so the range is tested before the cast.
// 2^63 itself is already one too large, hence the >=. Within the range the cast drops the
// fraction: 12.9 becomes 12.
std::int64_t TruncateToLong(float value) {
    constexpr float kBeyondLong = 0x1p63f;
    if (value >= kBeyondLong) return std::numeric_limits<std::int64_t>::max();
    return value > -kBeyondLong ? std::int64_t(value) : std::numeric_limits<std::int64_t>::min();
}

}  // namespace

// Start-up

void GameManager::OnCreate() {
    Singleton::OnCreate();
    // A duplicate leaves before it can touch the presentation switch or the pools.
    if (IsDuplicate()) return;
    Presentation::Set2D(m_use2D);
    if (!m_playerController) m_playerController = FindFirst<::PlayerController>();
    // A pool may stay unset here, but the methods that fetch from it or return to it dereference
    // it without a test.
    for (SceneObjectPool* pool : {m_moneyPool, m_parabolaMoneyPool, m_plantPool, m_meatPool}) {
        if (pool) pool->Init();
    }
}

int GameManager::FirstFrameOrder() const {
    return ::FirstFrameOrder::kGameManager;
}

// The order counts. Boosts load after LoadPlayerInfo has restored the keeper's base speed and
// pick-up, just as the level-up methods restore first and reapply second. The two listeners are
// added after the loads, so nothing that is raised while loading reaches CheckStageClear through
// them.
void GameManager::OnFirstFrame() {
    Singleton::OnFirstFrame();
    // SetMoney writes the value straight back, so a negative saved balance becomes 0 in the save
    // as well, and listeners that are already registered hear the starting balance.
    SetMoney(std::max<std::int64_t>(SaveManager::Instance().LoadMoney(m_stage), 0));
    SetDiamond(std::max(SaveManager::Instance().LoadDiamond(), 0));
    LoadManagers();
    LoadPlayerInfo();
    BoostManager::Instance().LoadBoost();
    OpenPanels();
    StartAdvertisements();
    // Until this line the cap is 0, and a MoneyDrop with an amount would book the money without
    // showing a piece.
    m_dollerMaxCapCnt = CReferenceManager::StaticGetCommonConfig<int>("DollerMaxCapCnt");
    if (m_hapticClip) {
        Haptics::Load(*m_hapticClip);
        Haptics::SetLoop(false);
    }
    StarPassManager::Instance().OnStarPassLevelChanged.Add(this, &GameManager::OnStarPassLevelChanged);
    UnlockZoneManager::Instance().onEventUnlockZone.Add(this, &GameManager::OnEventUnlockZone);
    AppOpenAdController::Instance().LaunchShowAd();
}

void GameManager::LoadManagers() {
    MarketingManager::Instance().Load();
    ShipManager::Instance().Load();
    UnlockZoneManager::Instance().Load();
    WorkerManager::Instance().Load();
    PenManager::Instance().Load();
    EventManager::Instance().LoadEvent();
}

// The record has to be in place first, because CalcRevenueBonus looks up its row by the bonus
// level in it.
void GameManager::LoadPlayerInfo() {
    m_playerInfo = SaveManager::Instance().LoadPlayerInfo(m_stage);
    m_playerController->RestoreSpeed();
    m_playerController->RestorePickUp();
    CalcRevenueBonus();
}

void GameManager::OpenPanels() {
    PanelTemplateManager::Instance().Initialize(
        {"Canvas_Ingame", "Canvas_PlayerLevelUp", "Canvas_Worker", "Canvas_SettingPopup", "Canvas_MKT",
         "Canvas_StarPass", "Canvas_Shop", "Canvas_Level_Up", "Canvas_Event", "Canvas_GuidePopup", "Canvas_StageClear",
         "Canvas_AllStageClear", "Canvas_NetConnectPrompter", "Canvas_Rest", "Canvas_Promotion", "Canvas_Review",
         "Canvas_Language", "Canvas_FeverTime"});
    PanelPopupManager::Instance().OpenPanel("Canvas_Ingame");
}

void GameManager::StartAdvertisements() {
    AdManager& ads = AdManager::Instance();
    if (ads.IsInit()) return;
    ads.m_IsAllowTargetedAds = false;
    ads.OnInit();
    ads.actionInitializationCompleted = {this, &GameManager::AdInitCompleted};
}

void GameManager::AdInitCompleted() {
    AdManager::Instance().ShowAd(AdManager::AdType::BANNER);
}

// The back button only opens a question. The first callback closes the popup, and the second asks
// the runtime to quit.
void GameManager::OnLateUpdate() {
    if (!Input::WasBackPressed()) return;
    PanelPopupManager::Instance().OpenCommonPopup(
        "", "ExitPopupText", {this, [] { PanelPopupManager::Instance().CloseCommonPopup(); }},
        {this, [] { Runtime::Current().RequestQuit(); }}, "Rest_Button_Close");
}

void GameManager::OnFocus(bool focused) {
    Haptics::OnFocus(focused);
}

// The stage

bool GameManager::IsStageClear() const {
    return UnlockZoneManager::Instance().IsUnlockComplete() && StarPassManager::Instance().IsMaxLevel();
}

// Runs after a star-pass level change and after a zone unlock, because either of the two
// conditions may be the last to be met.
void GameManager::CheckStageClear() {
    if (!IsStageClear()) return;
    // Recorded before it is told, so that those who hear of it know whether any stage is left to clear.
    GameSceneManager& scenes = GameSceneManager::Instance();
    scenes.SaveStageClear(m_stage);
    onEventStageClear.Raise();
    PanelPopupManager::Instance().OpenPanel(scenes.IsAllStageClear() ? "Canvas_AllStageClear" : "Canvas_StageClear");
}

void GameManager::TriggerGuideText(const std::string& term, int noticeRepeat) {
    onEventTriggerGuideText.Raise(term, noticeRepeat);
}

// The keeper

float GameManager::PlayerVelocity() const {
    return m_playerController->Velocity();
}

bool GameManager::IsPlayerStopped() const {
    return m_playerController->IsInputNone();
}

bool GameManager::IsPlayerInventoryEmpty() const {
    return m_playerController->IsInventoryEmpty();
}

void GameManager::EmergencyEscape() {
    // In a scene without an escape point the keeper stays where it is.
    if (const auto* point = FindFirst<EmergencyEscapePoint>()) m_playerController->SetPosition(point->Position());
}

void GameManager::PlayHaptic() {
    constexpr float kAmplitude = 0.3f, kFrequency = 0.2f, kSeconds = 0.02f;
    // Stopping first lets a new pulse replace one that is still playing, as when coins are thrown
    // in quick succession.
    Haptics::Stop();
    Haptics::PlayConstant(kAmplitude, kFrequency, kSeconds);
}

// The wallet

void GameManager::SetMoney(std::int64_t money) {
    m_gameInfo.gameMoney = money;
    SaveManager::Instance().SaveMoney(m_stage, money);
    onEventChangedMoney.Raise(money);
}

void GameManager::SetDiamond(int diamonds) {
    m_gameInfo.diamonds = diamonds;
    SaveManager::Instance().SaveDiamond(diamonds);
    onEventChangedDiamond.Raise(diamonds);
}

std::int64_t GameManager::AddMoney(std::int64_t addMoney) {
    // With a bonus of 1.25, an income of 101 gives 126.25 and books 126. The sum stops at the
    // largest 64-bit value, and a negative amount takes the balance no lower than 0.
    SetMoney(std::max<std::int64_t>(SaturatingAdd(Money(), TruncateToLong(float(addMoney) * m_revenueBonus)), 0));
    return Money();
}

std::int64_t GameManager::UseMoney(std::int64_t useMoney) {
    // A price above the balance empties the wallet instead of failing, and a negative one takes
    // nothing: from 50, using 80 leaves 0 and using -10 leaves 50. Code that has to refuse a
    // purchase calls TrySpendMoney.
    SetMoney(Money() - std::clamp<std::int64_t>(useMoney, 0, Money()));
    return Money();
}

int GameManager::AddDiamond(int addDiamond) {
    // Two ints can overflow when added, so the sum is made in 64 bits and clamped before it is
    // narrowed again.
    SetDiamond(int(std::clamp<std::int64_t>(std::int64_t(Diamond()) + addDiamond, 0, std::numeric_limits<int>::max())));
    return Diamond();
}

int GameManager::UseDiamond(int useDiamond) {
    SetDiamond(Diamond() - std::clamp(useDiamond, 0, Diamond()));
    return Diamond();
}

bool GameManager::TrySpendMoney(std::int64_t cost) {
    // A cost of 0 or less passes this test. UseMoney then takes nothing, but still saves and
    // announces the balance.
    if (Money() < cost) return false;
    UseMoney(cost);
    return true;
}

bool GameManager::TrySpendDiamond(int cost) {
    if (!CanUseDiamond(cost)) return false;
    UseDiamond(cost);
    return true;
}

// Only the price that matches the currency is read. Any other currency type reaches the default
// and counts as paid. Gems come before gold in the parameters.
bool GameManager::TrySpendCurrency(eCurrencyType currencyType, int useDia, int useMoney) {
    switch (currencyType) {
        case eCurrencyType::CURRENCY: return TrySpendMoney(useMoney);
        case eCurrencyType::DIAMOND: return TrySpendDiamond(useDia);
        default: return true;
    }
}

// The keeper's levels

void GameManager::PlayerSpeedLevelUp(eCurrencyType currencyType) {
    if (!BuyLevel(ePlayerSkill::SPEED, m_playerInfo.speedLevel, currencyType)) return;
    // The restore comes first, so that a running speed boost is reapplied on top of the new
    // level's value.
    m_playerController->RestoreSpeed();
    BoostManager::Instance().Reapply(Define::eBoostType::SPEED);
}

void GameManager::PlayerPickupLevelUp(eCurrencyType currencyType) {
    if (!BuyLevel(ePlayerSkill::CAPACITY, m_playerInfo.capacityLevel, currencyType)) return;
    m_playerController->RestorePickUp();
    BoostManager::Instance().Reapply(Define::eBoostType::PICKUP);
}

void GameManager::PlayerRevenueLevelUp(eCurrencyType currencyType) {
    // AddMoney uses the cached multiplier, so it has to be recalculated as soon as the level
    // rises.
    if (BuyLevel(ePlayerSkill::BONUS, m_playerInfo.bonusLevel, currencyType)) CalcRevenueBonus();
}

void GameManager::RefreshSpeedLevelUI(const LevelView& onRefresh) const {
    ShowLevel(ePlayerSkill::SPEED, m_playerInfo.speedLevel, onRefresh);
}

void GameManager::RefreshPickupLevelUI(const LevelView& onRefresh) const {
    ShowLevel(ePlayerSkill::CAPACITY, m_playerInfo.capacityLevel, onRefresh);
}

void GameManager::RefreshRevenueLevelUI(const LevelView& onRefresh) const {
    ShowLevel(ePlayerSkill::BONUS, m_playerInfo.bonusLevel, onRefresh);
}

// `level` refers to a field of m_playerInfo, so raising it changes the record that is then saved
// whole. The price of a step stands in the row of the level it leads to: going from 3 to 4 reads
// row 4. The batch opens before the payment, so that the saves of the wallet and of the level both
// fall inside it.
bool GameManager::BuyLevel(ePlayerSkill skill, int& level, eCurrencyType currencyType) {
    if (level >= kMaxLevel) return false;
    const RefPlayerLvUp* row = CReferenceManager::Instance().GetRefPlayerLvUp(m_stage, skill, level + 1);
    const SaveFolder::Batch purchase;
    // The row is tested first, so a missing one is neither read nor charged for.
    if (!row || !TrySpendCurrency(currencyType, row->GemCost, row->GoldCost)) return false;
    ++level;
    SaveManager::Instance().SavePlayerInfo(m_stage, m_playerInfo);
    return true;
}

void GameManager::ShowLevel(ePlayerSkill skill, int level, const LevelView& onRefresh) const {
    // At the top there is no next level, so the last row is shown again instead of looking past
    // the end. The callback takes gold before gems, the reverse of TrySpendCurrency.
    const auto* row = CReferenceManager::Instance().GetRefPlayerLvUp(m_stage, skill, std::min(level + 1, kMaxLevel));
    if (row && onRefresh) onRefresh(level, row->GoldCost, row->GemCost);
}

void GameManager::CalcRevenueBonus() {
    const auto* row =
        CReferenceManager::Instance().GetRefPlayerLvUp(m_stage, ePlayerSkill::BONUS, m_playerInfo.bonusLevel);
    // LevelValue counts ten-thousandths: 12,500 gives a multiplier of 1.25. Without a row the
    // previous multiplier stays.
    if (row) m_revenueBonus = float(row->LevelValue) * 0.0001f;
}

// Boosts

void GameManager::ActiveBoost(const RefTriggerBuffList& refTriggerBuff, const std::function<void(bool)>& onFinish) {
    using Define::eBoostCostType;
    using Define::eBoostType;

    const SaveFolder::Batch purchase;
    // A cost type that is neither of the two below leaves this true, so the boost starts without a
    // payment.
    bool paid = true;
    if (eBoostCostType(refTriggerBuff.CostType) == eBoostCostType::DIAMOND) {
        paid = TrySpendDiamond(refTriggerBuff.Cost);
    } else if (eBoostCostType(refTriggerBuff.CostType) == eBoostCostType::CURRENCY) {
        // Here Cost counts seconds of income: 300 at 20 gold per second is a price of 6,000. It is
        // widened first, so that the product is made in 64 bits.
        paid = TrySpendMoney(std::int64_t(refTriggerBuff.Cost) * StarPassManager::Instance().GetEarnGoldPerSec());
    }

    BoostManager& boosts = BoostManager::Instance();
    // A failed payment is turned into NONE, which ends in the default and starts nothing.
    switch (paid ? eBoostType(refTriggerBuff.TriggerBuffType) : eBoostType::NONE) {
        case eBoostType::CURRENCY: boosts.ActiveBoostCurrency(refTriggerBuff); break;
        case eBoostType::DIAMOND: boosts.ActiveBoostDiamond(refTriggerBuff); break;
        case eBoostType::SPEED: boosts.ActiveSpeedBoost(refTriggerBuff); break;
        case eBoostType::PICKUP: boosts.ActivePickUpBoost(refTriggerBuff); break;
        case eBoostType::SPEED_WORKER: boosts.ActiveWorkerSpeedBoost(refTriggerBuff); break;
        case eBoostType::PICKUP_WORKER: boosts.ActiveWorkerPickUpBoost(refTriggerBuff); break;
        case eBoostType::SPEED_GUEST: boosts.ActiveGuestSpeedBoost(refTriggerBuff); break;
        default: break;
    }
    // The callback runs after a refusal too, and after the boost's start when it was paid.
    if (onFinish) onFinish(paid);
}

// Items

void GameManager::MoneyDrop(MoneyInventory& inventory, std::int64_t money) {
    const int wanted = money >= kThreePiecesFrom ? 3 : money >= kTwoPiecesFrom ? 2 : 1;
    // The room left in the pile limits the pieces, not the money. With a cap of 20 and 19 pieces
    // lying there, 100,000 wants three pieces and adds one, yet the whole amount is booked. A full
    // pile makes the count 0 or less, and the loop does not run.
    for (int pieces = std::min(wanted, m_dollerMaxCapCnt - inventory.Count()); pieces > 0; --pieces)
        MoneyDrop(inventory);
    inventory.AddMoney(money);
}

void GameManager::MoneyDrop(Inventory& inventory) {
    Item& piece = MoneyPoolObject();
    piece.GetObject().SetLocalScale(Vec3(1));
    inventory.AddNonThrow(piece);
    // Set again after the hand-over, so that the piece ends at scale 1 whatever the inventory did
    // to its transform.
    piece.GetObject().SetLocalScale(Vec3(1));
}

void GameManager::ThrowMoney(Object& from, Object& to, int loopCount) {
    StartRoutine(coThrowMoney(from, to, loopCount));
}

// The handles are taken by value, so the coroutine keeps its own copies across the waits. They are
// tested after each wait, because either object may be gone by then, and the remaining coins are
// then dropped.
Routine GameManager::coThrowMoney(Ref<Object> from, Ref<Object> to, int count) {
    // Three coins leave about 0.1, 0.2 and 0.3 seconds after the call. A count of 0 or less throws
    // none.
    for (int i = 0; i < count; ++i) {
        co_await Seconds{kThrowInterval};
        if (!from || !to) co_return;
        PlayHaptic();
        auto& coin = dynamic_cast<ParabolaMover&>(m_parabolaMoneyPool->Get());
        // Set before Play, so that even a flight that ends at once brings its coin back to the
        // pool.
        coin.actionMoveComplete = {this, [this, &coin] { m_parabolaMoneyPool->ReleaseToChild(coin); }};
        coin.Play(*from, *to);
    }
}

Item& GameManager::MoneyPoolObject() {
    return Prepared(m_moneyPool->Get());
}

Item& GameManager::PlantObject() {
    return Prepared(m_plantPool->Get());
}

Item& GameManager::MeatObject() {
    return Prepared(m_meatPool->Get());
}

void GameManager::ReturnMoneyPool(Item& item) {
    ReturnTo(*m_moneyPool, item);
}

void GameManager::ReturnPlantPool(Item& item) {
    ReturnTo(*m_plantPool, item);
}

void GameManager::ReturnMeatPool(Item& item) {
    ReturnTo(*m_meatPool, item);
}

Item& GameManager::PoopObject(Object& point) {
    return MakeUnder(m_poopItem, point);
}

Item& GameManager::TrashObject(Object& point) {
    return MakeUnder(m_trashItem, point);
}

Item& GameManager::PickupPoopObject(Object& point) {
    return MakeUnder(m_pickupPoopItem, point);
}

Item& GameManager::PickupTrashObject(Object& point) {
    return MakeUnder(m_pickupTrashItem, point);
}

// Money pieces belong in ReturnMoneyPool. Here they would reach the default and be destroyed, and
// their pool would lose them.
void GameManager::Discard(Item& item) {
    switch (item.ItemType()) {
        case Define::eItemType::PLANT: return ReturnPlantPool(item);
        case Define::eItemType::MEAT: return ReturnMeatPool(item);
        default: return item.GetObject().Destroy();
    }
}
