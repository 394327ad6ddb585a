/*
 * Waits a moment after being enabled, then turns the safe area's corners into anchors.
 */
#include "foundation/core/UISafeArea.h"

#include "engine/input/Screen.h"
#include "engine/ui/Element.h"

void UISafeArea::OnEnable() {
    constexpr float kSettleTime = 0.01f;  // seconds
    CallLater("RefreshUI", kSettleTime, [this] { RefreshUI(); });
}

void UISafeArea::RefreshUI() {
    const Engine::Rect safe = Engine::Screen::SafeArea();
    const Engine::Vec2 screen = Engine::Screen::Size();
    // Anchors are fractions of the screen: a safe area from y 100 to 1900 on a height of 2000
    // gives 0.05 and 0.95.
    Engine::Ui::Element::Of(GetObject()).SetAnchors(safe.min / screen, safe.max / screen);
}
