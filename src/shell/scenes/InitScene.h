#pragma once

#include "shell/ui/Widgets.h"

class UIPolicyAndTermsPopup;

/// The loading screen: asks once for consent, then loads the stage that was played last.
///
/// Its scene also holds, each on an object of its own: GameSceneManager, ShopManager, AdManager,
/// AppOpenAdController, LocalPushManager, AnalyticsManager and SettingManager.
class InitScene : public Engine::Component {
public:
    float m_delayTime = 1;                                     ///< seconds
    Engine::Ref<UIPolicyAndTermsPopup> m_policyAndTermsPopup;  ///< build it hidden
    Engine::Ref<Engine::Ui::Slider> m_sceneLoadProgress;
    LabelRef m_textDescription;
    std::string m_marketURL;

    void OnLoadLastPlayStage(float progress);
    /// Opens the store page and quits.
    void OpenMarket();

private:
    void OnCreate() override;
    void OnFirstFrame() override { StartRoutine(coStart()); }

    Engine::Routine coStart();
    void OnAgree();
    void LoadLastPlayStage();
};
