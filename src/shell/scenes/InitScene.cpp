/*
 * Runs the loading screen as one routine: it hides the text until the end of a frame, shows a
 * random loading message, waits m_delayTime and then checks the stored consent. With consent the
 * last stage starts to load at once; without it the popup opens, and its onAgree leads to the same
 * load. Progress comes back through OnLoadLastPlayStage into the slider.
 */
#include "shell/scenes/InitScene.h"

#include "engine/audio/Haptics.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Platform.h"
#include "foundation/storage/EncryptedPreferences.h"
#include "shell/scenes/GameSceneManager.h"
#include "shell/scenes/UIPolicyAndTermsPopup.h"

using namespace Engine;
using namespace Shell;

namespace {

constexpr std::string_view kConsentKey = "IsPolicyAndTermsAgreed";
constexpr std::string_view kAgreed = "Agreed";
constexpr int kLoadingMessages = 10;

}  // namespace

void InitScene::OnCreate() {
    Show(m_textDescription, false);
}

Routine InitScene::coStart() {
    co_await EndOfFrame{};
    Show(m_textDescription, true);
    SetTerm(m_textDescription, fmt::format("LoadingMessage_{}", Random::Int(1, kLoadingMessages + 1)));
    Platform::KeepScreenAwake(true);
    Show(m_policyAndTermsPopup, false);
    OnLoadLastPlayStage(0);
    Haptics::Init();

    co_await Seconds{m_delayTime};
    // With nothing stored the fallback "none" differs from kAgreed, so a first launch opens the
    // popup.
    if (EncryptedPreferences::LoadString(kConsentKey, "none") == kAgreed) {
        LoadLastPlayStage();
    } else {
        Show(m_policyAndTermsPopup, true);
        m_policyAndTermsPopup->onAgree = {this, &InitScene::OnAgree};
    }
}

void InitScene::OnAgree() {
    EncryptedPreferences::SaveString(kConsentKey, kAgreed);
    LoadLastPlayStage();
}

void InitScene::LoadLastPlayStage() {
    Game::GameSceneManager::Instance().LoadLastPlayStage({}, {this, &InitScene::OnLoadLastPlayStage});
}

void InitScene::OnLoadLastPlayStage(float progress) {
    // The slider is optional; without one the progress is dropped.
    if (m_sceneLoadProgress) m_sceneLoadProgress->SetValue(progress);
}

void InitScene::OpenMarket() {
    Platform::OpenPage(m_marketURL);
    Runtime::Current().RequestQuit();
}
