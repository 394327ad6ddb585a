/*
 * Brings up the panels of a half-played park one at a time and calls the caller's function while
 * each is on the screen. ShowEachPanel writes the saves, launches the stage on them and lets it
 * warm up, then passes a Present function to the three Show functions. They open a panel, fill it
 * where it needs data, and present it, which steps some frames, calls the function and hides the
 * panels again. A panel to be shown in a second state must therefore be opened again.
 */
#include "playtest/Showcase.h"

#include <algorithm>

#include "foundation/data/CReferenceManager.h"
#include "foundation/storage/SaveManager.h"
#include "park/economy/GameManager.h"
#include "park/economy/StarPassManager.h"
#include "park/pens/Pen.h"
#include "park/pens/PenManager.h"
#include "park/pens/PenUnlock.h"
#include "park/player/PlayerController.h"
#include "playtest/Session.h"
#include "shell/services/ShopManager.h"
#include "shell/ui/PanelPopupManager.h"
#include "shell/ui/PanelTemplateManager.h"
#include "shell/ui/UIBoost.h"
#include "shell/ui/UIEvent.h"
#include "shell/ui/UIGuidePopup.h"
#include "shell/ui/UILevelUp.h"
#include "shell/ui/UIOffline.h"
#include "shell/ui/UIShop.h"
#include "shell/ui/UIStageClear.h"
#include "visitors/events/GuideManager.h"
#include "visitors/staff/WorkerManager.h"

using namespace Engine;
using namespace Game;

namespace Playtest {
namespace {

constexpr int kStage = 1;
constexpr int kZonesBought = 22;
constexpr int kPassLevel = 3;
constexpr float kWarmUpTime = 25;  ///< seconds in which the guests come ashore
constexpr float kPopInTime = 0.5f;

/// A keeper well into the stage, who can afford some things and not others.
void SaveProgress() {
    // Must run before the launch, which starts the stage from these saves.
    SaveManager& saves = SaveManager::Instance();
    saves.SaveMoney(kStage, 840);
    saves.SaveDiamond(8);
    // The bonus stands at its highest level, so one skill has no upgrade left.
    saves.SavePlayerInfo(kStage,
                         {.speedLevel = 3, .capacityLevel = 7, .bonusLevel = Define::PlayerInfo::MAX_SKILL_LEVEL});
    saves.SaveMarketing(kStage, {{1, 2}, {2, 1}});
    saves.SaveUnlockInfo(kStage, {kZonesBought});
    saves.SaveStarPass(kStage, StarPassInfo{.starPoint = StarPassManager::EarnedPoints(kStage),
                                            .listRewardConfirm = {{.level = 1, .isFreeConfirmed = true}}});
}

void HireTwoWorkers() {
    WorkerManager& staff = WorkerManager::Instance();
    // Pairs of a worker's id and a number of upgrades: worker 1 gets six, worker 2 three. Each is
    // unlocked before being upgraded, and both are put to work at the end.
    for (const auto& [id, upgrades] : {std::pair{1, 6}, {2, 3}}) {
        const RefWorker* row = CReferenceManager::Instance().FindRefWorker(id);
        staff.UnlockWorker(row);
        for (int i = 0; i < upgrades; ++i) staff.UpgradeWorker(row);
    }
    staff.ActiveUnlockedWorker();
}

/// The one with the most room for upgrades.
Pen& LargestPen() {
    // Lots without a pen are passed over, and of equally large pens the first is taken. The empty
    // case must throw, because max needs at least one element.
    std::vector<Pen*> pens;
    for (const PenUnlock* lot : PenManager::Instance().pens) {
        if (lot->CurrentPen()) pens.push_back(lot->CurrentPen());
    }
    if (pens.empty()) throw std::runtime_error("the park has no pen");
    return *std::ranges::max(pens, {}, [](const Pen* pen) { return pen->GetRefCage()->CageSize; });
}

// The result refers into the table, so the table must outlive it. An empty one throws, as its
// begin() must not be read.
template <class Table>
const auto& FirstRow(const Table& table) {
    if (table.empty()) throw std::runtime_error("a design table is empty");
    return table.begin()->second;
}

// T must be the type of the panel that is kept under this name.
template <class T>
T& Open(std::string_view name) {
    PanelPopupManager::Instance().OpenPopup(name);
    return *Ref(PanelTemplateManager::Instance().GetPopup<T>(name));
}

/// Lets what has been opened pop in, has it looked at under a name, and closes it.
using Present = std::function<void(std::string_view name)>;

void ShowSelfFillingPanels(const Present& present) {
    // These need no data from here: opening them is enough.
    for (const char* name :
         {"Canvas_PlayerLevelUp", "Canvas_Worker", "Canvas_MKT", "Canvas_StarPass", "Canvas_Shop",
          "Canvas_SettingPopup", "Canvas_Language", "Canvas_StageClear", "Canvas_AllStageClear", "Canvas_Rest",
          "Canvas_Review", "Canvas_FeverTime", "Canvas_ProgressBar", "Canvas_NetConnectPrompter"}) {
        PanelPopupManager::Instance().OpenPopup(name);
        present(name);
    }
    // Present has hidden the shop, so it is opened again and scrolled to its end, and shown under
    // a name of its own to keep the two views apart.
    Open<UIShop>("Canvas_Shop").longScrollView->ScrollToBottom();
    present("Canvas_Shop_diamonds");
    // Clicks the first stage's button, so that the question it raises is shown as well.
    Open<UIAllStageClear>("Canvas_AllStageClear").m_btnStage1->Click();
    present("Canvas_AllStageClear_confirm");
}

void ShowFilledPanels(const Present& present) {
    constexpr int kAbsence = 1800;  ///< seconds
    const CReferenceManager& tables = CReferenceManager::Instance();

    // The data is set between opening and presenting, because Present steps frames at once and
    // then has the panel looked at.
    Open<UILevelUp>("Canvas_Level_Up").SetData(kPassLevel, 0);
    present("Canvas_Level_Up");
    Open<UIGuidePopup>("Canvas_GuidePopup").SetData(FirstRow(tables.GetRefGuidePopup()), nullptr, {});
    present("Canvas_GuidePopup");
    Open<UIBoost>("Canvas_BustPopup").SetBoostType(FirstRow(tables.GetRefTriggerBuffList()));
    present("Canvas_BustPopup");
    // Half an hour away, in seconds.
    Open<UIOffline>("Canvas_OfflinePopup").CalculateOfflineReward(kAbsence);
    present("Canvas_OfflinePopup");
    PanelPopupManager::Instance().OpenCommonPopup("AdNotComplete");
    present("Canvas_massage");
    // Chooses the offer first, then opens the promotion panel.
    ShopManager::Instance().OpenPromotionShopId();
    PanelPopupManager::Instance().OpenPromotion();
    present("Canvas_Promotion");
    LargestPen().OpenUpgradePopup();
    present("Canvas_CageUpgrade");
    LargestPen().OpenZooKeeperUpgradePopup();
    present("Canvas_ZooKeeper");
}

void ShowEvent(const Present& present) {
    const CReferenceManager& tables = CReferenceManager::Instance();
    const RefEvent& event = FirstRow(tables.GetRefEvent());
    // A reward in gold has a price only while its event is really open.
    const auto conditions = RowsOf(tables.FindRefEventCondition(event.ConditionID));
    // Compares the reward type of each row and takes the first that pays diamonds. The rows are
    // pointers, so the iterator is dereferenced twice below.
    const auto condition =
        std::ranges::find(conditions, int(Define::eEventRewardType::DIAMOND), &RefEventCondition::RewardType);
    if (condition == conditions.end()) throw std::runtime_error("the first event never pays diamonds");

    Open<UIEvent>("Canvas_Event").WaitAccept(event, **condition);
    present("Canvas_Event");
    // Passes half of the time limit: 30 for a limit of 60.
    Open<UIEvent>("Canvas_Event").InProgress(2, float((*condition)->TimeLimit) / 2);
    present("Canvas_Event_progress");
    Open<UIEvent>("Canvas_Event").Done();
    present("Canvas_Event_result");
}

}  // namespace

// Expects a session that has not been launched. On return the stage is still running with its
// panels hidden, so a caller can go on checking it.
void ShowEachPanel(Session& session, const std::function<void(std::string_view)>& look) {
    SaveProgress();
    session.LaunchInto(kStage, kZonesBought);
    GuideManager::Instance().SetEnabled(false);  // its pop-ups would cover the panels
    // Needs the managers of the running stage, so it comes after the launch.
    HireTwoWorkers();
    GameManager::Instance().PlayerController()->SetPosition(LargestPen().safeZone->Position());
    session.RunFor(kWarmUpTime);
    // Clears away whatever opened by itself during the warm-up, so that it is not in the first
    // view.
    HidePanels();

    // Captures locals by reference, so it must not be kept beyond this call.
    const Present present = [&](std::string_view name) {
        session.RunFor(kPopInTime);
        look(name);
        HidePanels();
    };
    Object& display = *Ref(PanelTemplateManager::Instance().GetPopup("Canvas_Ingame"));
    // HidePanels leaves the in-game display alone, so it is switched off by hand for the bare view
    // of the park. Switched on again, it stays behind the panels that follow.
    display.SetActive(false);
    present("Park");
    display.SetActive(true);
    present("Canvas_Ingame");
    ShowSelfFillingPanels(present);
    ShowFilledPanels(present);
    ShowEvent(present);
}

}  // namespace Playtest
