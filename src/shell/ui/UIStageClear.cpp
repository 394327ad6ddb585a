/*
 * Two panels that lead out of a finished stage: one loads the next stage, the other wipes a chosen
 * stage and loads it afresh. Both claim what the passes still hold for the current stage before
 * they load anything. In the second, a stage button only stores the choice and opens the
 * confirmation; the wipe starts in OnNext.
 */
#include "shell/ui/UIStageClear.h"

#include "engine/storage/SaveFolder.h"
#include "foundation/core/TwEventSystem.h"
#include "foundation/storage/SaveManager.h"
#include "park/economy/GameManager.h"
#include "park/economy/StarPassManager.h"
#include "shell/scenes/GameSceneManager.h"

using namespace Engine;
using namespace Game;
using Define::eStarPassType;
using Shell::Bind;

namespace {

/// Nobody leaves a stage without what his passes hold for it.
void ClaimPassRewards() {
    // Claims for the stage being played, not for the one about to load, so it has to run before
    // that stage's records are wiped.
    for (eStarPassType track : {eStarPassType::PREMIUM, eStarPassType::VIP}) {
        StarPassManager::Instance().ClaimUnclaimedRewards(GameManager::Instance().Stage(), track);
    }
}

}  // namespace

void UIStageClear::OnCreate() {
    Bind(m_btnClose, {this, &UIStageClear::OnClickClose});
    Bind(m_btnWait, {this, &UIStageClear::OnClickClose});
    Bind(m_btnNext, {this, &UIStageClear::OnClickNext});
}

void UIStageClear::OnClickNext() {
    Hide();
    // Lives to the end of the function, so it spans the claims and the call that loads the next
    // stage.
    const SaveFolder::Batch claims;
    ClaimPassRewards();
    GameSceneManager::Instance().LoadStage(GameManager::Instance().Stage() + 1);
}

void UIAllStageClear::OnCreate() {
    Bind(m_btnClose, {this, &UIAllStageClear::OnClose});
    Bind(m_btnClose2, {this, &UIAllStageClear::OnClose});
    Bind(m_btnWait, {this, &UIAllStageClear::OnWait});
    Bind(m_btnNext, {this, &UIAllStageClear::OnNext});
    Bind(m_btnStage1, {this, &UIAllStageClear::OnStage1});
    Bind(m_btnStage2, {this, &UIAllStageClear::OnStage2});
    Bind(m_btnStage3, {this, &UIAllStageClear::OnStage3});
    Bind(m_btnStage4, {this, &UIAllStageClear::OnStage4});
    Bind(m_btnStage5, {this, &UIAllStageClear::OnStage5});
}

void UIAllStageClear::SelectStage(int stage) {
    m_selectStage = stage;
    Shell::Show(m_objConfirm, true);
}

void UIAllStageClear::OnNext() {
    GameSceneManager& scenes = GameSceneManager::Instance();
    {
        // The claims and the whole wipe, preferences included, reach the disk as one.
        const SaveFolder::Batch wipe;
        ClaimPassRewards();
        Hide();
        // A stage without info is neither wiped nor loaded. The claims made above stand, and the
        // panel is already hidden.
        if (!scenes.GetStageInfo(m_selectStage)) return;

        // From here on the order matters: the claims are in, the event is published before the
        // stage's data is deleted, and the load comes last so that it finds the stage already
        // wiped.
        StarPassManager::Instance().ResetFreeReward(m_selectStage);
        TwEventSystem::Instance().Publish(EventDeleteStageInfo(m_selectStage));
        SaveManager::Instance().DeleteStageAllInfo(m_selectStage);
        scenes.DeleteStageInfo(m_selectStage);
        scenes.LoadStage(m_selectStage);
    }

    // This scene runs on until the new one has loaded, and would save its progress over the wipe.
    const GameManager& game = GameManager::Instance();
    // Comes after the block so that the batch has ended before writes are held back. Needed only
    // when the running stage is the one wiped: replaying stage 3 from stage 3 blocks, replaying
    // stage 1 from stage 3 does not, as the running scene's progress then belongs to another
    // stage.
    if (m_selectStage == game.Stage()) SaveFolder::BlockWritesWhileAlive(game);
}
