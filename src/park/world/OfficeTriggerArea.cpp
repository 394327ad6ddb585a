/*
 * Opens an office's panel when the keeper comes to rest on its trigger, or once on its own at the
 * unlock. Entering starts a coroutine that waits for him to stop, and leaving cancels it. The
 * automatic opening is guarded by a saved mark for each stage and office type, which the event for
 * a deleted stage resets.
 */
#include "park/world/OfficeTriggerArea.h"

#include <fmt/core.h>

#include "foundation/core/TwEventSystem.h"
#include "foundation/storage/EncryptedPreferences.h"
#include "park/economy/GameManager.h"
#include "shell/ui/PanelPopupManager.h"

using namespace Engine;
using Define::eOfficeType;

namespace {

// Also the default for LoadInt, so a missing key and a reset one read the same.
constexpr int kNotSeen = -1;
constexpr int kSeen = 1;

}  // namespace

void OfficeTriggerArea::OnFirstFrame() {
    onTriggerEnter = {this, [this](Collider& other) {
                          if (IsKeeper(other)) CheckStart();
                      }};
    onTriggerExit = {this, [this](Collider& other) {
                         if (IsKeeper(other)) CheckEnd();
                     }};
    TwEventSystem::Instance().Subscribe<EventDeleteStageInfo>({this, &OfficeTriggerArea::OnDeleteStageInfo});
}

bool OfficeTriggerArea::CheckStart() {
    m_waiting.Stop();
    // The earlier wait is stopped first, so entering again cannot leave two waits that both open
    // the panel.
    m_waiting = StartRoutine(coOpenWhenStill());
    return true;
}

bool OfficeTriggerArea::CheckEnd() {
    m_waiting.Stop();
    return true;
}

Routine OfficeTriggerArea::coOpenWhenStill() {
    while (!GameManager::Instance().IsPlayerStopped()) co_await NextFrame{};
    // Reached at once if he already stands still. The coroutine then ends, so another opening
    // needs a new entry.
    OpenPanel();
}

void OfficeTriggerArea::OpenPanel() {
    PanelPopupManager& panels = PanelPopupManager::Instance();
    switch (m_officeType) {
        case eOfficeType::PLAYER: panels.OpenPanel("Canvas_PlayerLevelUp"); break;
        case eOfficeType::WORKER: panels.OpenPanel("Canvas_Worker"); break;
        case eOfficeType::MARKETING: panels.OpenPopup("Canvas_MKT"); break;
        default: break;
    }
}

void OfficeTriggerArea::UnlockOffice() {
    const std::string key = SeenKey(GameManager::Instance().Stage());
    if (EncryptedPreferences::LoadInt(key, kNotSeen) != kNotSeen) return;
    // Later calls for this stage and type return early, until OnDeleteStageInfo resets the mark.
    EncryptedPreferences::SaveInt(key, kSeen);
    OpenPanel();
}

void OfficeTriggerArea::OnDeleteStageInfo(const EventDeleteStageInfo& wipe) {
    // Uses the stage named in the event, which need not be the one being played.
    EncryptedPreferences::SaveInt(SeenKey(wipe.stage), kNotSeen);
}

std::string OfficeTriggerArea::SeenKey(int stage) const {
    return fmt::format("UnlockOffice_{}_{}", stage, Define::NameOf(m_officeType));
}
