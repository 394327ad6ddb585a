#pragma once

#include "content/Game.h"
#include "engine/input/Screen.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Scenes.h"
#include "foundation/core/Util.h"
#include "foundation/storage/EncryptedPreferences.h"
#include "foundation/storage/SaveManager.h"
#include "park/economy/GameManager.h"
#include "park/pens/Pen.h"
#include "park/pens/PenManager.h"
#include "park/pens/PenUnlock.h"
#include "park/player/PlayerController.h"
#include "park/unlocks/UnlockZone.h"
#include "park/unlocks/UnlockZoneManager.h"
#include "park/world/CameraManager.h"
#include "shell/ui/PanelTemplateManager.h"
#include "support/EngineTest.h"
#include "support/Gestures.h"
#include "support/ScriptedServices.h"

namespace Testing {

/// Runs a test in the real game, without a window.
class ParkTest : public EngineTest {
protected:
    /// Saves for a stage whose first `zones` zones have been bought. Call it before Play.
    static void SaveZonesBought(int zones, int stage = 1) {
        Game::SaveManager::Instance().SaveUnlockInfo(stage, {zones});
        EncryptedPreferences::SaveInt("LastPlayStage", stage);
    }

    /// Launches as a player who has given his consent, and waits for the stage. Call it again after a restart.
    void Play() {
        m_services = InstallScriptedServices();
        Content::InstallGame();
        EncryptedPreferences::SaveString("IsPolicyAndTermsAgreed", "Agreed");
        GetRuntime().Launch(Content::kFirstScene);
        ASSERT_TRUE(RunUntil([] { return GameManager::IsValid() && !Engine::Scenes::IsLoading(); }, 5));
        RunFor(0.5f);
    }

    /// Closes whatever has popped up, and waits for the camera to come back to the keeper.
    void Settle() {
        do {
            for (const auto& [name, panel] : PanelTemplateManager::Instance().GetTemplatePool()) {
                if (panel && name != "Canvas_Ingame") panel->SetActive(false);
            }
            CameraManager::Instance().PlayReserveFocusObjects();
            Step();
        } while (CameraManager::Instance().IsFocusing() || CameraManager::Instance().IsBlending());
    }

    /// Steers the keeper there with the joystick, and lets go.
    void WalkTo(Engine::Vec3 place) {
        constexpr int kMostFrames = 3000;
        const Engine::Vec2 grip = Engine::Screen::Size() * Engine::Vec2(0.5f, 0.25f);
        const auto path = Engine::NavMesh::FindPath(Keeper().Position(), place);
        ASSERT_TRUE(path);
        int frames = 0;
        for (const Engine::Vec3& corner : path->corners) {
            const auto way = [&] { return Util::XZtoV2(corner - Keeper().Position()); };
            for (; glm::length(way()) > 0.3f; ++frames) {
                ASSERT_LT(frames, kMostFrames) << "the keeper is stuck";
                if (Keeper().IsInputNone()) {
                    Release();
                    Settle();
                    Press(grip);
                }
                MovePointer(grip + glm::normalize(way()) * 150.0f);
            }
        }
        Release();
    }

    /// Buys the zone that is waiting, for nothing.
    static void GrantNextZone() {
        UnlockZone& zone = NextZone();
        zone.GetObject().SetActive(false);
        zone.Unlock();
    }

    static PlayerController& Keeper() { return *GameManager::Instance().PlayerController(); }
    static UnlockZone& NextZone() { return *Engine::Ref(UnlockZoneManager::Instance().GetActiveUnlockZone()); }
    /// `number` counts from 1. Null while its lot is empty.
    static Pen* PenOn(int number) { return PenManager::Instance().pens.at(number - 1)->CurrentPen(); }
    static bool IsOpen(std::string_view panel) {
        return Engine::Ref(PanelTemplateManager::Instance().GetPopup(panel))->IsActive();
    }

    ScriptedServices m_services;
};

}  // namespace Testing
