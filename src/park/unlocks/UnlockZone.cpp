/*
 * A zone looks up its data row, hands the price to its payment condition, and, once bought,
 * records itself, awards star points, opens its targets and shows the zones that follow. Init must
 * run before the row is used; without a row there are no star points, and a purchase starts no
 * camera tour. Buying and restoring share the marking and revealing steps, but only buying awards
 * points and writes the zone record.
 */
#include "park/unlocks/UnlockZone.h"

#include <fmt/core.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/Warming.h"
#include "engine/storage/SaveFolder.h"
#include "foundation/core/FirstFrameOrder.h"
#include "foundation/data/CReferenceManager.h"
#include "foundation/storage/EncryptedPreferences.h"
#include "park/economy/GameManager.h"
#include "park/economy/StarPassManager.h"
#include "park/pens/PenUnlock.h"
#include "park/unlocks/UnlockMoney.h"
#include "park/unlocks/UnlockZoneManager.h"
#include "park/world/CameraManager.h"
#include "shell/ui/PanelPopupManager.h"
#include "visitors/events/GuideManager.h"

using namespace Engine;
using namespace Game;

int UnlockZone::FirstFrameOrder() const {
    return ::FirstFrameOrder::kZone;
}

void UnlockZone::OnCreate() {
    if (auto* saveData = GetComponent<ITriggerSaveData>()) saveData->SetID(ID);
    if (!m_unlockMoney) m_unlockMoney = GetComponent<UnlockMoney>();
    // The id goes in front of the object's name, so "Gate" with id 3 becomes "3.Gate".
    GetObject().SetName(fmt::format("{}.{}", ID, GetObject().Name()));
    if (!GetComponent<SortingGroup>()) GetObject().AddComponent<SortingGroup>();
}

void UnlockZone::OnEnable() {
    // While it waits to be bought, what buying it reveals is rasterised first, so that it is ready when it appears.
    for (const Object* target : listTargetToUnlock) {
        if (target) Warming::First(*target);
    }
    for (const Object* next : additionalUnlockZones) {
        if (next) Warming::First(*next);
    }
}

void UnlockZone::Init() {
    m_refTriggerGuide = CReferenceManager::Instance().GetRefTriggerGuide(GameManager::Instance().Stage(), ID);
    SetUnlockMoney();
}

void UnlockZone::SetUnlockMoney() {
    if (!m_unlockMoney) m_unlockMoney = GetComponent<UnlockMoney>();
    if (m_unlockMoney && m_refTriggerGuide) m_unlockMoney->SetUnlockMoney(m_refTriggerGuide->Cost);
}

void UnlockZone::SetTriggerSaveData(std::int64_t remaining) {
    if (auto* saveData = GetComponent<ITriggerSaveData>()) saveData->SetSaveData(remaining);
}

void UnlockZone::MarkUnlocked() {
    m_isUnlocked = true;
    eventUnlocked.Raise();
    GuideManager::Instance().CheckSatisfaction(ID);
}

void UnlockZone::Unlock() {
    // Later calls end here, so points and targets are handled once; the clean-up tutorials do call
    // this again on markers that are already unlocked.
    if (m_isUnlocked) return;
    // The zone, its star points, its targets' records and the payment that led here reach the disk together.
    const SaveFolder::Batch purchase;
    MarkUnlocked();
    SetUnlockMoney();
    UnlockZoneManager::Instance().SaveUnlockInfo(ID);

    // A new level waits for the end of the camera tour, so without a tour it must not wait.
    const bool tours = m_refTriggerGuide && !additionalUnlockZones.empty();
    if (m_refTriggerGuide) StarPassManager::Instance().AddStarPoint(m_refTriggerGuide->StarPoint, tours);

    for (const Object* target : listTargetToUnlock) {
        if (auto* unlockable = target ? target->GetComponent<IUnlockable>() : nullptr) unlockable->Unlock();
    }
    // This must come before the camera calls, because it replaces focusDelay with the row's value.
    RevealNextZones();
    if (tours && m_refTriggerGuide->IsUIOpen != 0) {
        CameraManager::Instance().ReserveFocusObjects(additionalUnlockZones, focusDelay);
    } else if (tours) {
        CameraManager::Instance().UpdateFocusObjects(additionalUnlockZones, focusDelay, true);
    }
    AskForReview();
}

void UnlockZone::LoadUnlocked(bool isCurrentID) {
    MarkUnlocked();
    UnlockZoneManager::Instance().LoadUnlockInfo(ID);
    GetObject().SetActive(false);

    for (const Object* target : listTargetToUnlock) {
        auto* unlockable = target ? target->GetComponent<IUnlockable>() : nullptr;
        if (!unlockable) continue;
        // Pens come back from their own records.
        if (!target->GetComponent<PenUnlock>()) unlockable->Unlock();
        // A restored target gets both calls: a gate does its work in Unlock and has an empty
        // LoadUnlocked, while an UnlockEventHandler raises onUnlock and then onLoadUnlocked.
        unlockable->LoadUnlocked();
    }

    // Zones below the highest stop here, because the zones they revealed have themselves been
    // bought. Only the last one bought has to show what is on offer next.
    if (!isCurrentID || additionalUnlockZones.empty()) return;
    RevealNextZones();
    CameraManager::Instance().UpdateFocusObjects(additionalUnlockZones, focusDelay, true);
}

void UnlockZone::RevealNextZones() {
    for (Object* next : additionalUnlockZones) {
        if (next) next->SetActive(true);
    }
    // The row holds milliseconds: 1500 becomes 1.5 seconds. Without a row, the delay already set
    // on the zone stays.
    if (m_refTriggerGuide) focusDelay = float(m_refTriggerGuide->NextTriggerCamDelay) * 0.001f;
}

void UnlockZone::AskForReview() const {
    constexpr const char* kAskedKey = "ReviewPopupOpenCount";
    if (CReferenceManager::StaticGetCommonConfig<int>("ReviewPopupOpen") != ID) return;
    // A missing count loads as -1, meaning the panel was not opened yet. Storing 0 afterwards
    // makes later calls return here, so it opens once.
    if (EncryptedPreferences::LoadInt(kAskedKey, -1) != -1) return;
    PanelPopupManager::Instance().OpenPanel("Canvas_Review");
    EncryptedPreferences::SaveInt(kAskedKey, 0);
}

void UnlockZone::FocusCamera() {
    if (!additionalUnlockZones.empty()) CameraManager::Instance().UpdateFocusObjects(additionalUnlockZones, 0, true);
}

void UnlockZone::TriggerGuideText() {
    if (!m_refTriggerGuide) return;
    GameManager::Instance().TriggerGuideText(m_refTriggerGuide->TextLocalKey, m_refTriggerGuide->NoticeRepeat);
}
