/*
 * Holds the content within its limits by correcting its position in each late update.
 */
#include "shell/ui/LongScrollView.h"

using namespace Engine;

Ui::Element& LongScrollView::Content() {
    if (!scrollView) scrollView = GetComponent<Ui::ScrollView>();
    if (!content) content = scrollView->Content();
    return *content;
}

void LongScrollView::OnCreate() {
    orgPosY = Content().AnchoredPosition().y;
    // Content() above has already filled scrollView, which this line needs.
    if (!viewport) viewport = scrollView->Viewport();
}

void LongScrollView::Rearrange() {
    Ui::RebuildLayout(Content().GetObject());
}

void LongScrollView::OnLateUpdate() {
    const Vec2 position = content->AnchoredPosition();
    // The end limit is applied last and wins. From a start of 0, content of 1000 in a viewport of
    // 400 stays within 0 to 600, while content of 300 is put at -100.
    const float y = std::min(std::max(position.y, orgPosY), content->Size().y - viewport->Size().y);
    if (y != position.y) content->SetAnchoredPosition({position.x, y});
}
