/*
 * Draws one worker's cell, as an offer to hire or as his next upgrade, and carries out the
 * purchase made on it. SetData asks WorkerManager for the worker's info: without one the cell goes
 * to SetLock, with one to SetUnlock. The gold and diamond handlers pay first and change the
 * manager only if the payment succeeds. ShowChange then runs SetData again, so the cell is redrawn
 * from the manager's state. The handlers rely on m_refData, so SetData must have received a worker
 * before a click.
 */
#include "shell/ui/UIWorkerSlot.h"

#include "engine/core/Log.h"
#include "engine/storage/SaveFolder.h"
#include "foundation/data/CReferenceManager.h"
#include "foundation/data/MoneyFormatter.h"
#include "park/economy/GameManager.h"
#include "shell/ui/Payment.h"
#include "visitors/staff/WorkerManager.h"

using namespace Engine;
using namespace Game;
using namespace Shell;
using Define::eWorkerGrade;

namespace {

constexpr std::string_view kUpgradeStars = "WorkerCompleteStar";

// A price of zero or less means this currency is not offered, and its button is hidden. Otherwise
// the button stays visible but is usable only if the balance covers the price: at a price of 500,
// a balance of 500 is enough and 499 is not.
void OfferHire(Ui::Button* button, Ui::Label* priceText, int price, std::int64_t balance) {
    SetText(priceText, MoneyFormatter::FormatMoney(price));
    Show(button, price > 0);
    SetUsable(button, balance >= price);
}

}  // namespace

void UIWorkerSlot::OnCreate() {
    Bind(btnUnlockGold, {this, &UIWorkerSlot::OnClickUnlockGold});
    Bind(btnUnlockDia, {this, &UIWorkerSlot::OnClickUnlockDia});
    Bind(btnUnlcokAD, {this, [this] { RequestRewardedAd({this, &UIWorkerSlot::OnUnlcokAdCompleted}); }});
    Bind(btnUpgradeGold, {this, &UIWorkerSlot::OnClickUpgradeGold});
    Bind(btnUpgradeDia, {this, &UIWorkerSlot::OnClickUpgradeDia});
    Bind(btnUpgradeAD, {this, [this] { RequestRewardedAd({this, &UIWorkerSlot::OnUpgradeAdCompleted}); }});
}

void UIWorkerSlot::OnEnable() {
    WatchWallet(this, [this] { OnMoneyChanged(); });
}

void UIWorkerSlot::OnDisable() {
    StopWatchingWallet(this);
}

// What it shows

void UIWorkerSlot::SetData(const RefWorker* data) {
    Show(this, data != nullptr);
    // A null worker only hides the cell; m_refData keeps its former value.
    if (!data) return;
    m_refData = data;
    const WorkerInfo* info = WorkerManager::Instance().GetWorkerInfo(data->ID);
    LoadProfile(data->ProfileAssetID);
    SetGrade(eWorkerGrade(data->Grade));
    SetStat(info);
    // Exactly one of the two groups is visible, by whether the manager has info on this worker.
    // The group has to be switched along with its contents, since a cell may pass from one worker
    // to another.
    Show(goLock, !info);
    Show(goUnlock, info != nullptr);
    if (info) return SetUnlock(*info);
    SetLock();
}

void UIWorkerSlot::LoadProfile(const std::string& spriteName) {
    SetTerm(textName, m_refData->NameLocalKey);
    const Sprite portrait = Sprite::Find("UI/WorkerProfile/" + spriteName);
    if (!portrait) Log::Warning("There is no worker portrait \"{}\"", spriteName);
    SetSprite(profileIcon, portrait);
}

void UIWorkerSlot::SetGrade(eWorkerGrade grade) {
    if (!profileBackground) return;
    switch (grade) {
        case eWorkerGrade::Normal: profileBackground->m_color = profileNormalColor; break;
        case eWorkerGrade::Rare: profileBackground->m_color = profileRareColor; break;
        case eWorkerGrade::Epic: profileBackground->m_color = profileEpicColor; break;
        case eWorkerGrade::Legend: profileBackground->m_color = profileLegendColor; break;
        default: break;
    }
}

void UIWorkerSlot::SetStat(const WorkerInfo* info) {
    // The empty pips show how far each skill can go, the lit ones how far it has come. With
    // MaxSkillLv 5 and MovingSpeedLevel 2, five are drawn and two of them lit; a worker not yet
    // hired has none lit.
    ShowPips(listMovingSpeedBackground, m_refData->MaxSkillLv);
    ShowPips(listLoadingBackground, m_refData->MaxSkillLv);
    ShowPips(listMovingSpeed, info ? info->MovingSpeedLevel : 0);
    ShowPips(listLoading, info ? info->LoadingLevel : 0);
}

void UIWorkerSlot::SetLock() {
    const GameManager& game = GameManager::Instance();
    SetText(textLevel, "");
    OfferHire(btnUnlockGold, textUnlockGoldNum, m_refData->UnlockGold, game.Money());
    OfferHire(btnUnlockDia, textUnlockDiaNum, m_refData->UnlockGem, game.Diamond());

    const int needed = m_refData->AdCostCnt;
    const WorkerUnlockInfo* progress = WorkerManager::Instance().GetWorkerUnlockInfo(m_refData->ID);
    Show(btnUnlcokAD, needed > 0);
    SetText(textUnlockADNum, FormatProgress(progress ? progress->viewAdCount : 0, needed));
    // A single ad needs no count, so the term takes the place of the "0/1" written just above. It
    // must come after SetText for that reason.
    if (needed == 1) SetTerm(textUnlockADNum, "Free");
}

const WorkerLevel* UIWorkerSlot::NextLevel(const RefWorker& worker, const WorkerInfo& info) {
    const CReferenceManager& tables = CReferenceManager::Instance();
    // The parity of the overall level picks the skill. At Level 3 with MovingSpeedLevel 2 this
    // looks up row 3 of the moving table; at Level 4 it looks up the loading row after
    // LoadingLevel.
    if (info.Level % 2 == 1) return tables.GetRefWorkerMovingLvUp(worker.MovingLvUpID, info.MovingSpeedLevel + 1);
    return tables.GetRefWorkerLoadingLvUp(worker.LoadingLvUpID, info.LoadingLevel + 1);
}

void UIWorkerSlot::SetUnlock(const WorkerInfo& info) {
    SetText(textLevel, fmt::format("Lv.{}", info.Level));
    const PriceButtons buttons{btnUpgradeGold,     btnUpgradeDia,     btnUpgradeAD,
                               textUpgradeGoldNum, textUpgradeDiaNum, btnMAX};
    // The limit covers both skills together: with MaxSkillLv 5 the upgrades end when the two
    // levels add up to 10.
    if (info.MovingSpeedLevel + info.LoadingLevel >= 2 * m_refData->MaxSkillLv) return buttons.ShowMax();

    Show(btnMAX, false);
    const WorkerLevel* next = NextLevel(*m_refData, info);
    if (!next) return;
    // The prices are kept because the click handlers charge these amounts, the same ones that are
    // passed to the buttons.
    m_currentUpgradeGold = next->GoldCost;
    m_currentUpgradeDia = next->GemCost;
    buttons.Offer(m_currentUpgradeGold, m_currentUpgradeDia);
}

void UIWorkerSlot::OnMoneyChanged() {
    // The wallet is watched from OnEnable on, which may be before the cell has been given a
    // worker.
    if (m_refData) SetData(m_refData);
}

// Hiring

void UIWorkerSlot::OnClickUnlockGold() {
    // The batch is opened before the payment and lasts until the handler returns, so the spending
    // and the hire both fall within it.
    const Engine::SaveFolder::Batch purchase;
    if (TrySpendGold(m_refData->UnlockGold)) Hire();
}

void UIWorkerSlot::OnClickUnlockDia() {
    const Engine::SaveFolder::Batch purchase;
    if (TrySpendDiamonds(m_refData->UnlockGem)) Hire();
}

void UIWorkerSlot::OnUnlcokAdCompleted() {
    // With a cost of one ad, the first view hires at once and no view is counted. For a higher
    // cost the view is reported to the manager, and the redraw reads the new count from there.
    if (m_refData->AdCostCnt == 1) return Hire();
    WorkerManager::Instance().AdCompleted(m_refData);
    ShowChange();
}

void UIWorkerSlot::Hire() {
    WorkerManager::Instance().UnlockWorker(m_refData);
    ShowChange();
}

// Upgrading

void UIWorkerSlot::OnClickUpgradeGold() {
    const Engine::SaveFolder::Batch purchase;
    if (TrySpendGold(m_currentUpgradeGold)) LevelUP(kUpgradeStars);
}

void UIWorkerSlot::OnClickUpgradeDia() {
    const Engine::SaveFolder::Batch purchase;
    if (TrySpendDiamonds(m_currentUpgradeDia)) LevelUP(kUpgradeStars);
}

void UIWorkerSlot::OnUpgradeAdCompleted() {
    LevelUP(kUpgradeStars);
}

void UIWorkerSlot::LevelUP(std::string_view key) {
    // The gold and diamond handlers already hold a batch here, but the ad path does not. This one
    // keeps the upgrade and the star points together in either case.
    const Engine::SaveFolder::Batch purchase;
    WorkerManager::Instance().UpgradeWorker(m_refData);
    AddStarPoints(key);
    ShowChange();
}

void UIWorkerSlot::ShowChange() {
    SetData(m_refData);
    PlayLevelUpEffect();
}
