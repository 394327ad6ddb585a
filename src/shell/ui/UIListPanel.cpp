/*
 * Loads the rows once, on the first frame, and gives them to the list; a later Refresh sorts them
 * again and keeps the scroll position.
 */
#include "shell/ui/UIListPanel.h"

#include "shell/ui/Payment.h"

using namespace Shell;

void UIListPanel::OnCreate() {
    Bind(btnClose, {this, &UIListPanel::OnClickClose});
    FollowWallet(this, textMoney, textDiamond, DiamondText::Digits);
}

void UIListPanel::OnFirstFrame() {
    LoadRows();
    Sort();
    if (!myScroller) return;
    myScroller->SetDataSource(this);
    myScroller->ReloadData();
}

void UIListPanel::Refresh() {
    Sort();
    if (myScroller) myScroller->ReloadData(myScroller->NormalizedScrollPosition());
}
