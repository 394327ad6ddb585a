#pragma once

#include <map>
#include <vector>

#include "foundation/core/Singleton.h"
#include "foundation/data/Define.h"

struct EventDeleteStageInfo;

namespace Game {

struct RefGuidePopup;

/// A guide that is counting down to being shown.
struct GuideData {
    const RefGuidePopup* refGuidePopup = nullptr;
    float currentTime = 0;  ///< seconds left
    Engine::Ref<Engine::Object> target;

    bool IsActive() const { return currentTime > 0; }
    /// Whether time is left afterwards.
    bool Update(float deltaTime) {
        currentTime -= deltaTime;
        return IsActive();
    }
};

/// Help that pops up when something in the park has needed the player for a while. Each kind is shown only
/// a few times in a stage.
class GuideManager : public Singleton<GuideManager> {
public:
    /// Starts the countdown, unless one of this type already runs on a target.
    void GuideCheckStart(Define::eGuideType type, Engine::Object* target);
    /// Calls it off, if it runs on this target.
    void GuideCheckEnd(Define::eGuideType type, Engine::Object* target);
    /// Whether the type is still to be shown in this stage. `row` becomes its row, or null.
    bool IsGuideActive(Define::eGuideType type, const RefGuidePopup*& row);

    void AnimalStarving(Engine::Object* target) { GuideCheckStart(Define::eGuideType::STARVING, target); }
    void AnimalFeed(Engine::Object* target) { GuideCheckEnd(Define::eGuideType::STARVING, target); }
    void PoopCreate(Engine::Object* target) { GuideCheckStart(Define::eGuideType::POOP_CLEAN, target); }
    void PoopClean(Engine::Object* target) { GuideCheckEnd(Define::eGuideType::POOP_CLEAN, target); }
    void TrashCreate(Engine::Object* target) { GuideCheckStart(Define::eGuideType::TRASH_CLEAN, target); }
    void TrashClean(Engine::Object* target) { GuideCheckEnd(Define::eGuideType::TRASH_CLEAN, target); }
    /// Points at the pile of money nearest to the keeper, if there is one.
    void EarnMoney();
    void CheckSatisfaction(int unlockID);
    void OpenPens(int id);

    const std::vector<GuideData>& ArmedGuides() const { return m_activeGuideDatas; }

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnFeverPointRateChanged(float rate);
    void OnDeleteStageInfo(const EventDeleteStageInfo& wipe);

    const RefGuidePopup* FindRow(Define::eGuideType type) const;
    int& TimesShown(Define::eGuideType type);
    /// Null when the type is not due.
    GuideData* Arm(Define::eGuideType type, Engine::Object* target);
    void ShowNextFrame(Define::eGuideType type);
    void Show(GuideData guide);

    std::vector<const RefGuidePopup*> m_listGuidePopup;
    std::vector<GuideData> m_activeGuideDatas;
    std::map<Define::eGuideType, int> m_guideRepeatCounts;
};

}  // namespace Game
