/*
 * Arms guides that count down frame by frame, and opens a popup when one runs out. The current
 * stage's rows, read on the first frame, say how long to wait and how often a type may be shown;
 * the showings are counted in Preferences by stage and type. The triggers lead to Arm, which
 * refuses a type that has no row or is used up. OnUpdate shows at most one guide per frame, then
 * drops those whose time is up.
 */
#include "visitors/events/GuideManager.h"

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "foundation/core/TwEventSystem.h"
#include "foundation/data/CReferenceManager.h"
#include "park/economy/GameManager.h"
#include "park/items/MoneyPickUpTriggerArea.h"
#include "park/player/PlayerController.h"
#include "shell/ui/PanelPopupManager.h"
#include "shell/ui/UIGuidePopup.h"
#include "visitors/events/FeverManager.h"

using namespace Engine;
using Define::eGuideType;

namespace Game {
namespace {

std::string CountKey(int stage, eGuideType type) {
    return fmt::format("Guide_{}_{}", stage, Define::NameOf(type));
}

}  // namespace

void GuideManager::OnFirstFrame() {
    Singleton::OnFirstFrame();
    const int stage = GameManager::Instance().Stage();
    m_listGuidePopup = CReferenceManager::Instance().GetRefGuidePopup().Where(
        [stage](const RefGuidePopup& row) { return row.Stage == stage; });
    FeverManager::Instance().OnFeverPointRateChanged.Add(this, &GuideManager::OnFeverPointRateChanged);
    TwEventSystem::Instance().Subscribe<EventDeleteStageInfo>({this, &GuideManager::OnDeleteStageInfo});
}

void GuideManager::OnDeleteStageInfo(const EventDeleteStageInfo& wipe) {
    for (int type = 0; type <= int(eGuideType::TOTAL); ++type)
        Preferences::DeleteKey(CountKey(wipe.stage, eGuideType(type)));
}

const RefGuidePopup* GuideManager::FindRow(eGuideType type) const {
    const auto row = std::ranges::find(m_listGuidePopup, int(type), &RefGuidePopup::GuideType);
    return row == m_listGuidePopup.end() ? nullptr : *row;
}

int& GuideManager::TimesShown(eGuideType type) {
    // Preferences is read only when a type is first asked for; after that the map holds the count,
    // and callers change it through the returned reference.
    const auto [count, isNew] = m_guideRepeatCounts.try_emplace(type);
    if (isNew) count->second = Preferences::GetInt(CountKey(GameManager::Instance().Stage(), type), 0);
    return count->second;
}

bool GuideManager::IsGuideActive(eGuideType type, const RefGuidePopup*& row) {
    row = FindRow(type);
    return row && TimesShown(type) < row->RepeatCnt;
}

GuideData* GuideManager::Arm(eGuideType type, Object* target) {
    const RefGuidePopup* row = nullptr;
    if (!IsGuideActive(type, row)) return nullptr;
    // A type is recognised by its row pointer, so it has at most one armed entry.
    const auto armed = std::ranges::find(m_activeGuideDatas, row, &GuideData::refGuidePopup);
    GuideData& guide = armed != m_activeGuideDatas.end() ? *armed : m_activeGuideDatas.emplace_back();
    // An entry that has a target keeps both its target and its time. One without, whether new or
    // armed on null, is set afresh, so its countdown starts over.
    if (!guide.target) guide = {row, float(row->PopupCondition), target};
    // Points into m_activeGuideDatas, so it is good only until that vector changes.
    return &guide;
}

void GuideManager::GuideCheckStart(eGuideType type, Object* target) {
    Arm(type, target);
}

void GuideManager::GuideCheckEnd(eGuideType type, Object* target) {
    std::erase_if(m_activeGuideDatas, [&](const GuideData& guide) {
        return guide.refGuidePopup->GuideType == int(type) && guide.target == target;
    });
}

void GuideManager::ShowNextFrame(eGuideType type) {
    // At 0 the guide is due at its first Update, whatever wait the row asks for.
    if (GuideData* guide = Arm(type, nullptr)) guide->currentTime = 0;
}

void GuideManager::EarnMoney() {
    // Asked first, so that pads are searched for only while this guide can still be shown.
    if (const RefGuidePopup* row = nullptr; !IsGuideActive(eGuideType::EARN_MONEY, row)) return;
    auto pads = FindAll<MoneyPickUpTriggerArea>();
    std::erase_if(pads, [](const MoneyPickUpTriggerArea* pad) { return pad->IsEmpty(); });
    if (pads.empty()) return;
    const Vec3 keeper = GameManager::Instance().PlayerController()->Position();
    // The squared distance picks the same nearest pad as the true one.
    const auto distance = [&](const Component* pad) { return SquaredLength(pad->Position() - keeper); };
    Arm(eGuideType::EARN_MONEY, &std::ranges::min(pads, {}, distance)->GetObject());
}

void GuideManager::CheckSatisfaction(int unlockID) {
    if (unlockID == CReferenceManager::Instance().FeverOpenUnlockId()) Arm(eGuideType::SATISFACTION, nullptr);
}

void GuideManager::OpenPens(int id) {
    // Pens count from 1: id 1 gives PEN_1_OPEN and id 3 the value two above it, so the enum must
    // keep the pens in sequence.
    ShowNextFrame(eGuideType(int(eGuideType::PEN_1_OPEN) + id - 1));
}

void GuideManager::OnFeverPointRateChanged(float rate) {
    const RefGuidePopup* row = FindRow(eGuideType::FEVER);
    // For this type PopupCondition is a share of the meter in ten-thousandths: 5000 shows the
    // guide from a rate of 0.5. Arm still takes it as seconds, which ShowNextFrame overwrites.
    if (row && rate >= float(row->PopupCondition) * 1e-4f) ShowNextFrame(eGuideType::FEVER);
}

void GuideManager::OnUpdate() {
    for (GuideData& guide : m_activeGuideDatas) {
        if (guide.Update(Time::DeltaTime())) continue;
        Show(guide);
        break;
    }
    std::erase_if(m_activeGuideDatas, [](const GuideData& guide) { return !guide.IsActive(); });
}

// Taken by value, so the guide stays valid even if the vector changes while the popup opens.
void GuideManager::Show(GuideData guide) {
    auto* popup = PanelPopupManager::Instance().OpenPanel<UIGuidePopup>("Canvas_GuidePopup");
    // Without a popup the showing is not counted, so the type can be armed again.
    if (!popup) return;
    const RefGuidePopup& row = *guide.refGuidePopup;
    const auto type = eGuideType(row.GuideType);
    // Raises the count in the map and saves the same number. With a RepeatCnt of 2, the type is
    // refused after its second showing.
    Preferences::SetInt(CountKey(GameManager::Instance().Stage(), type), ++TimesShown(type));
    Preferences::Save();
    popup->SetData(row, row.UseCam == 1 ? guide.target.Get() : nullptr, {});
}

}  // namespace Game
