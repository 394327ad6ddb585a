// A pen's growth, food, zookeeper and buttons. Its guests and their dirt are in PenGuests.cpp.
#include "park/pens/Pen.h"

#include <array>
#include <numeric>

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/resources/Resources.h"
#include "foundation/core/Ellipse.h"
#include "foundation/core/EventRelays.h"
#include "foundation/core/Util.h"
#include "foundation/data/CReferenceManager.h"
#include "park/items/DropTriggerArea.h"
#include "park/items/Feeder.h"
#include "park/items/Inventory.h"
#include "park/items/PoopSystem.h"
#include "park/pens/Animal.h"
#include "park/pens/PenManager.h"
#include "park/pens/QueueSlots.h"
#include "park/unlocks/UnlockTargets.h"
#include "park/world/CameraManager.h"
#include "shell/ui/PanelPopupManager.h"
#include "shell/ui/PanelTemplateManager.h"
#include "shell/ui/UICageUpgrade.h"
#include "shell/ui/UIZooKeeper.h"
#include "visitors/events/FeverManager.h"
#include "visitors/staff/WorkerManager.h"
#include "visitors/staff/ZooKeeper.h"

using namespace Engine;
using namespace Game;
using Define::eItemType;
using Define::ePenSize;

namespace {

constexpr float kZooKeeperHeight = 3;        ///< units
constexpr float kShowZooKeeperDelay = 0.5f;  ///< seconds
constexpr float kStandClearDelay = 0.2f;     ///< seconds
constexpr int kHintSortingOrder = 1000;

// The animals' area for one pen size: its position local to the pen, and the ellipse's radius
// along each axis.
struct MoveAreaPreset {
    Vec3 position;
    Vec3 radii;
};

/// Small, medium, large.
constexpr std::array<MoveAreaPreset, 3> kMoveAreas{{{{-0.23f, 0, 0.19f}, {5.49f, 1, 1.7f}},
                                                    {{-0.22f, -0.002f, 0.3f}, {8.51f, 1, 2}},
                                                    {{-0.09f, 0.016f, 2.02f}, {12.11f, 1, 2.74f}}}};

bool HasPremiumForm(int size) {
    return size == int(ePenSize::Medium) || size == int(ePenSize::Large);
}

// Every size but Large reads the medium flag, so callers test HasPremiumForm first; otherwise a
// small pen would answer with the medium pen's flag.
bool IsPremium(const PenInfo& info, int size) {
    return size == int(ePenSize::Large) ? info.LargPremium : info.MediumPremium;
}

// Sets only the height and keeps x and z. It runs at the spawn and again at each showing, so a
// height changed in between doesn't last.
void PlaceAtWorkingHeight(Object& zooKeeper) {
    const Vec3 position = zooKeeper.LocalPosition();
    zooKeeper.SetLocalPosition({position.x, kZooKeeperHeight, position.z});
}

}  // namespace

void Pen::OnCreate() {
    m_stands.resize(standPositions.size());
    // Holds each stand's index once, 0 to n - 1. CheckQueueAndMoveToStands shuffles it in place,
    // so later code may rely on its contents but not on its order.
    m_standIndexList.resize(m_stands.size());
    std::iota(m_standIndexList.begin(), m_standIndexList.end(), 0);
    if (poopSystem) poopSystem->actionFull = {this, &Pen::OnFullPoop};
    WireButtons();
    if (!m_animalMoveArea) m_animalMoveArea = Util::GetComponentInChildRecursive<Ellipse>(GetObject());
}

// The subscriptions last only while the pen is enabled. OnDisable removes them, so switching the
// object off and on doesn't make the pen hear one meal twice.
void Pen::OnEnable() {
    for (Animal* animal : animals) {
        animal->onFoodEaten.Add(this, &Pen::OnAnimalFoodEaten);
        animal->onChangeHungryTimer = {this, &Pen::OnAnimalChangeHungryTimer};
    }
}

void Pen::OnDisable() {
    for (Animal* animal : animals) {
        if (!animal) continue;
        animal->onFoodEaten.RemoveAll(this);
        animal->onChangeHungryTimer = nullptr;
    }
    m_poopDecreaseRoutine.Stop();
}

void Pen::OnFirstFrame() {
    for (Animal* animal : animals) animal->m_pen = this;
    HideButtons();
    SpawnZooKeeper();
}

// Does nothing for an unknown row or a pen that is already unlocked, which keeps SetUpFood from
// subscribing twice. The row is stored first because the steps below read it. Their order matters:
// SetUpFood may find the depot that SetUpZooKeeper needs, and MakeMoveArea may create the ellipse
// that SetUpAnimals checks for.
void Pen::Unlock(int stage, int id, int size) {
    const RefCage* row = CReferenceManager::Instance().GetRefCage(stage, id, size);
    if (m_isUnlock || !row) return;
    m_refCage = row;
    m_id = id;
    m_isUnlock = true;
    maxQueueCapacity = row->MaxWaitingCnt;
    m_cost = row->BasicTip;
    m_standTime = float(row->StandingTime);
    GetObject().SetActive(true);

    MakeQueueSlots();
    SetUpFood();
    SetUpZooKeeper();
    MakeMoveArea();
    SetUpAnimals();
    if (Info() && HasPremiumForm(row->CageSize)) ShowModel(IsPremium(*Info(), row->CageSize));
    onPenActive.Raise(true);
    CallLater("StandClear", kStandClearDelay, [this] { StandClear(); });
}

// Tops up the scene's points to the row's capacity: with 2 points and a capacity of 5 it adds 3,
// and with 5 or more it adds none. The new slots lie at random inside the head point's box;
// without a box, CrowdAroundLastSlot fills the list instead.
void Pen::MakeQueueSlots() {
    if (queuePositions.empty() || std::ssize(queuePositions) >= maxQueueCapacity) return;
    auto* area = queuePositions.front()->GetComponent<BoxCollider>();
    if (!area) return CrowdAroundLastSlot(queuePositions, maxQueueCapacity);

    // The box now only marks out where guests may wait, so it mustn't act as a solid obstacle.
    area->m_isTrigger = true;
    while (std::ssize(queuePositions) < maxQueueCapacity) {
        Object& slot = Object::Create("QueueSlot", area->GetObject().Parent());
        slot.SetPosition(Util::XZtoV3(Util::RandomPointInBoxVolume(*area)));
        queuePositions.emplace_back(slot);
    }
}

// Food

void Pen::SetUpFood() {
    if (m_feedingTrayInventory) m_feedingTrayInventory->SetMaxInventory(m_refCage->FoodTrayMaxCnt);
    // A depot set in the scene wins; the search by name is only the fallback. The result is stored
    // because SetUpZooKeeper uses it too.
    if (!m_feedingDepositoryTriggerArea) {
        const Object* named = Util::FindChildRecursive(GetObject(), "FeedDepot");
        if (named) m_feedingDepositoryTriggerArea = named->GetComponent<DropTriggerArea>();
    }
    DropTriggerArea* depot = m_feedingDepositoryTriggerArea;
    if (!depot) return;

    const auto food = eItemType(m_refCage->FoodType);
    depot->SetDropItemType(food);
    depot->DropInventoryMaxCount(m_refCage->FoodDepositoryMaxCnt);
    depot->Inventory()->onInventoryChanged.Add(this, &Pen::OnFeedingDepositoryInventoryChanged);

    const Template hint = Resources::FindTemplate(food == eItemType::PLANT  ? "Templates/HintPlantIndicator_2D"
                                                  : food == eItemType::MEAT ? "Templates/HintMeatIndicator_2D"
                                                                            : "");
    if (!hint) return;
    // Made beside the depot, under the same parent, rather than as its child. From here on it
    // shows only while the depot is empty, as each inventory change switches it.
    m_hintIndicator = hint.Instantiate(depot->Position(), {}, depot->GetObject().Parent());
    m_hintIndicator->Send("SetAdditionalSortingOrder", kHintSortingOrder);
}

void Pen::OnFeedingDepositoryInventoryChanged(Inventory& depot) {
    if (m_hintIndicator) m_hintIndicator->SetActive(depot.IsEmpty());
}

void Pen::OnFoodInventoryChanged(Inventory& inventory) {
    for (Animal* animal : animals) animal->FoodInventoryChanged(inventory);
    onFoodInventoryChanged.Raise(inventory);
}

void Pen::HideFeeder() {
    if (auto* feeder = Util::GetComponentInChildRecursive<Feeder>(GetObject())) feeder->GetObject().SetActive(false);
}

// Animals

void Pen::MakeMoveArea() {
    // An ellipse from the scene, found in OnCreate, is kept. Otherwise size 1 takes preset 0 and
    // size 3 takes preset 2; a size outside the table still gets an ellipse, but with its default
    // place and radii.
    const int size = m_refCage->CageSize;
    if (m_animalMoveArea || size == 0) return;
    Object& area = GetObject().AddChild("AnimalMoveArea");
    m_animalMoveArea = area.AddComponent<Ellipse>();
    if (size < 1 || size > std::ssize(kMoveAreas)) return;

    const MoveAreaPreset& preset = kMoveAreas[size - 1];
    area.SetLocalPosition(preset.position);
    m_animalMoveArea->SetRadiusX(preset.radii.x);
    m_animalMoveArea->SetRadiusY(preset.radii.y);
    m_animalMoveArea->SetRadiusZ(preset.radii.z);
}

// Needs m_refCage for the timers. Resting spots are drawn only when there is an area to draw them
// from, so a pen of size 0 without its own ellipse leaves the animals' origins alone.
void Pen::SetUpAnimals() {
    const int feedUnit = CReferenceManager::StaticGetCommonConfig<int>("DinoFeedUnit");
    for (Animal* animal : animals) {
        animal->m_pen = this;
        animal->SetPoopTimer(float(m_refCage->DefecationCycle));
        OnAnimalChangeHungryTimer(*animal);
        animal->SetFeedUnit(feedUnit, true);
        if (m_animalMoveArea) animal->SetOriginPosition(animal->DrawRestingSpot());
    }
}

void Pen::OnAnimalFoodEaten(Animal& eater, bool isEatStart) {
    for (Animal* animal : animals) {
        // The eater is left out, as it raised the event itself; only its penmates have to react.
        if (animal != &eater) animal->OtherAnimalFeeding(eater, isEatStart);
    }
}

// Draws a new random time between the row's two bounds for this animal alone, so animals that
// share a pen don't all grow hungry together.
void Pen::OnAnimalChangeHungryTimer(Animal& animal) {
    animal.SetHungryTimer(Random::Float(float(m_refCage->HungerCycleMin), float(m_refCage->HungerCycleMax)));
}

// The zookeeper

void Pen::SpawnZooKeeper() {
    // Both OnFirstFrame and SetUpZooKeeper call this. Whichever comes first spawns the keeper, and
    // the later call returns here, so it neither makes a second one nor hides one already at work.
    if (!m_resideZooKeeper || m_zooKeeper) return;
    m_zooKeeper = WorkerManager::Instance().SpawnZooKeeper(GetObject(), Position());
    if (!m_zooKeeper) return;
    m_zooKeeper->GetObject().SetActive(false);
    PlaceAtWorkingHeight(m_zooKeeper->GetObject());
}

void Pen::SetUpZooKeeper() {
    SpawnZooKeeper();
    // Without a depot the keeper has nothing to carry food from, so it stays hidden and isn't
    // scheduled to appear.
    if (!m_zooKeeper || !m_feedingDepositoryTriggerArea) return;
    m_zooKeeper->SetInventory(m_feedingDepositoryTriggerArea->Inventory(), m_feedingTrayInventory);
    m_zooKeeper->GetObject().SetActive(false);
    // A large pen comes with its keeper, who replaces the feeder. For other sizes the keeper
    // appears only if UnlockZooKeeper has already set the flag.
    if (m_refCage->CageSize == int(ePenSize::Large)) {
        m_isZooKeeperUnlocked = true;
        HideFeeder();
    }
    if (m_isZooKeeperUnlocked) CallLater("ShowZooKeeper", kShowZooKeeperDelay, [this] { ShowZooKeeper(); });
}

void Pen::UnlockZooKeeper() {
    // The flag is kept as well as acted on: should SetUpZooKeeper run after this, it hides the
    // keeper but then schedules it to show again.
    m_isZooKeeperUnlocked = true;
    ShowZooKeeper();
    if (m_3dUi_ZooKeeper) m_3dUi_ZooKeeper->SetActive(true);
    HideFeeder();
    if (m_zooKeeper) CameraManager::Instance().AddFocusObjects(&m_zooKeeper->GetObject(), true);
}

void Pen::ShowZooKeeper() {
    if (!m_zooKeeper) return;
    m_zooKeeper->GetObject().SetActive(true);
    PlaceAtWorkingHeight(m_zooKeeper->GetObject());
}

const PenInfo* Pen::Info() const {
    return PenManager::Instance().GetPenInfo(m_id);
}

// Finds the skill row for the keeper's current level. It is null while the pen has no row of its
// own, or when the pen's info, the skill set or the level is missing; both callers then use a
// factor of 1.
const RefZooKeeperSkillSet* Pen::ZooKeeperRow() const {
    const PenInfo* info = Info();
    if (!info || !m_refCage) return nullptr;
    const auto* levels = CReferenceManager::Instance().FindRefZooKeeperSkillSet(m_refCage->ZooKeeperSkillSetID);
    if (!levels) return nullptr;
    const auto row = std::ranges::find(*levels, info->ZooKeeperLevel, &RefZooKeeperSkillSet::SkillLv);
    return row == levels->end() ? nullptr : &*row;
}

// The row counts in ten-thousandths: a PropertyValue of 2500 gives 1 + 0.25 = 1.25, which raises a
// basic tip of 100 to about 125 in GetCost.
float Pen::ZookeeperProperty() const {
    const RefZooKeeperSkillSet* row = ZooKeeperRow();
    return row ? 1 + float(row->PropertyValue) * 0.0001f : 1;
}

// Works the other way round from ZookeeperProperty: a higher value shortens the viewing. 2000
// gives 1 - 0.2 = 0.8.
float Pen::ZooKeeperStandingTime() const {
    const RefZooKeeperSkillSet* row = ZooKeeperRow();
    return row ? 1 - float(row->StandingTimeValue) * 0.0001f : 1;
}

// The row's values

std::int64_t Pen::GetCost() const {
    // The cast drops the fraction, so 10 at a factor of 1.25 gives 12.
    return std::int64_t(ZookeeperProperty() * float(m_cost));
}

float Pen::GetStandTime() const {
    // The factors multiply: 10 seconds with a keeper factor of 0.8 and a fever rate of 0.5 make 4
    // seconds.
    return m_standTime * ZooKeeperStandingTime() * FeverManager::Instance().FeverObservationTimeRate();
}

float Pen::GetSatisfactionRate() const {
    // Also in ten-thousandths, so 8000 means 0.8; a pen without a row counts as 1.
    return m_refCage ? float(m_refCage->SatisfactionRate) * 0.0001f : 1;
}

int Pen::MoveFoodTaskCallCount() const {
    return m_refCage ? m_refCage->TaskCallCnt : 0;
}

// Buttons

void Pen::WireButtons() {
    const auto onClick = [this](const Object& button, void (Pen::*open)()) {
        if (auto* relay = button.GetComponent<BoundEventHandler>()) relay->onClickEvent.Add(this, open);
    };
    if (m_3dUi_PenUpgrade) onClick(*m_3dUi_PenUpgrade, &Pen::OpenUpgradePopup);
    if (!m_3dUi_ZooKeeper) return;

    onClick(*m_3dUi_ZooKeeper, &Pen::OpenZooKeeperUpgradePopup);
    m_unlockEventHandlerZooKeeper = m_3dUi_ZooKeeper->GetComponent<UnlockEventHandler>();
    if (auto* checker = m_3dUi_ZooKeeper->GetComponent<PreferenceUnlockChecker>()) {
        // Joins the pen's name to its parent's, so pens of the same name under differently named
        // parents get different strings: "A" under "B" gives "A_B".
        checker->addString = GetObject().Name() + '_' + (GetObject().Parent() ? GetObject().Parent()->Name() : "");
        checker->onUnlock.Add(this, &Pen::OpenZooKeeperUpgradePopup);
    }
}

void Pen::HideButtons() {
    if (m_3dUi_PenUpgrade) m_3dUi_PenUpgrade->SetActive(false);
    if (m_3dUi_ZooKeeper) m_3dUi_ZooKeeper->SetActive(false);
}

void Pen::OnTriggerEnter(Collider& other) {
    const PenInfo* info = Info();
    // Other colliders, pens without info and sizes without a premium form show no buttons at all,
    // not even the zookeeper's.
    if (!TriggerArea::IsKeeper(other) || !info || !HasPremiumForm(info->Size)) return;
    if (m_3dUi_PenUpgrade && !IsPremium(*info, info->Size)) m_3dUi_PenUpgrade->SetActive(true);
    // The unlock handler was taken from the zookeeper button in WireButtons, so a set handler also
    // means that the button exists; the next line relies on this.
    const bool isHired = m_zooKeeper && m_unlockEventHandlerZooKeeper && m_unlockEventHandlerZooKeeper->IsUnlocked();
    if (isHired && !m_zooKeeper->MaxLevel(*info)) m_3dUi_ZooKeeper->SetActive(true);
}

void Pen::OnTriggerExit(Collider& other) {
    if (TriggerArea::IsKeeper(other)) HideButtons();
}

void Pen::OpenUpgradePopup() {
    auto* panel = PanelTemplateManager::Instance().GetPopup<UICageUpgrade>("Canvas_CageUpgrade");
    if (!panel || !m_refCage) return;
    panel->SetData(this, m_refCage->PremiumGemCost);
    PanelPopupManager::Instance().OpenPopup("Canvas_CageUpgrade");
}

void Pen::OpenZooKeeperUpgradePopup() {
    auto* panel = PanelTemplateManager::Instance().GetPopup<UIZooKeeper>("Canvas_ZooKeeper");
    if (!panel || !m_refCage) return;
    panel->SetData(m_id, m_refCage->ZooKeeperSkillSetID);
    PanelPopupManager::Instance().OpenPopup("Canvas_ZooKeeper");
}

// Needs an unlocked pen, as it reads the row's size. The choice goes to PenManager first, and then
// the button and the model follow it. Choosing the normal form leaves the upgrade button as it is,
// so premium can still be picked.
void Pen::Upgrade(bool isPremium) {
    PenManager::Instance().SelectUpgrade(m_id, m_refCage->CageSize, isPremium);
    if (isPremium && m_3dUi_PenUpgrade) m_3dUi_PenUpgrade->SetActive(false);
    ShowModel(isPremium);
}

// The two models swap, so a pen that has both shows exactly one; either may be missing.
void Pen::ShowModel(bool isPremium) {
    if (m_penNormal) m_penNormal->SetActive(!isPremium);
    if (m_penPremium) m_penPremium->SetActive(isPremium);
}
