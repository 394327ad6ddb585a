#pragma once

#include "engine/ui/ScrollView.h"
#include "shell/ui/Widgets.h"

/// Keeps a scroll view's content between where it started and its end. Content that is shorter than the
/// viewport rests on the viewport's bottom. The builder gives the content a Layout that fits its height.
class LongScrollView : public Engine::Component {
public:
    Engine::Ref<Engine::Ui::ScrollView> scrollView;  ///< its own object's when not set
    ElementRef content, viewport;                    ///< the scroll view's when not set

    Engine::Ui::Element& Content();
    /// Lays the content out again now.
    void Rearrange();
    void ScrollToTop() { scrollView->SetVerticalNormalizedPosition(1); }
    void ScrollToBottom() { scrollView->SetVerticalNormalizedPosition(0); }

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    float orgPosY = 0;
};
