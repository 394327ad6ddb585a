#pragma once

#include <string>

#include "foundation/data/Define.h"
#include "park/items/TriggerArea.h"

struct EventDeleteStageInfo;

/// An office's doormat: standing still on it opens the office's panel.
class OfficeTriggerArea : public TriggerArea {
public:
    Define::eOfficeType m_officeType = Define::eOfficeType::NONE;

    bool CheckStart();
    bool CheckEnd();
    void OpenPanel();
    /// Opens the panel by itself the first time that the office is unlocked in a stage.
    void UnlockOffice();
    /// Subscribed at the first frame. A scene subscribes it itself for an office that may never be shown.
    void OnDeleteStageInfo(const EventDeleteStageInfo& wipe);

private:
    void OnFirstFrame() override;
    std::string SeenKey(int stage) const;
    Engine::Routine coOpenWhenStill();

    Engine::RoutineHandle m_waiting;
};
