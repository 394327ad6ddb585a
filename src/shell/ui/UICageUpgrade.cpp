/*
 * Sells a pen's upgrade. SetData keeps the pen and the price; both ways to pay end in
 * Upgrade(true) and hide the panel.
 */
#include "shell/ui/UICageUpgrade.h"

#include "engine/storage/SaveFolder.h"
#include "park/pens/Pen.h"
#include "shell/ui/Payment.h"

using namespace Engine;
using namespace Shell;

void UICageUpgrade::OnCreate() {
    Bind(btnClose, {this, &UICageUpgrade::Hide});
    Bind(btnDiamond, {this, &UICageUpgrade::OnClickDiamond});
    Bind(btnAD, {this, [this] { RequestRewardedAd({this, &UICageUpgrade::OnAdCompleted}); }});
}

void UICageUpgrade::SetData(Ref<Pen> pen, int diamondCost) {
    if (!pen) return Hide();
    m_pen = pen;
    m_diamondCost = diamondCost;
    SetText(textDiamond, std::to_string(diamondCost));
}

void UICageUpgrade::OnClickDiamond() {
    const Engine::SaveFolder::Batch purchase;
    // The pen is tested first, so that no diamonds are spent with nothing to upgrade. When the
    // payment fails, the panel stays open.
    if (!m_pen || !TrySpendDiamonds(m_diamondCost)) return;
    m_pen->Upgrade(true);
    Hide();
}

void UICageUpgrade::OnAdCompleted() {
    const Engine::SaveFolder::Batch purchase;
    if (!m_pen) return;
    m_pen->Upgrade(true);
    AddStarPoints("ViewADStar");
    Hide();
}
