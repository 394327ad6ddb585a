/*
 * Shows one of two notices and hides the panel from a routine, after a set time or once a check
 * finds the network.
 */
#include "shell/ui/UINetworkConnectionPrompter.h"

#include "shell/ui/NetworkConditionChecker.h"

using namespace Engine;
using Shell::Show;

void UINetworkConnectionPrompter::ShowFloatingPrompter(float duration) {
    // A countdown left from an earlier call would hide the new notice too soon.
    m_floatingRoutine.Stop();
    Show(m_fixedObject, false);
    Show(m_floatingObject, true);
    m_floatingDuration = duration;
    m_floatingRoutine = StartRoutine(coFloating());
}

void UINetworkConnectionPrompter::ShowFixedPrompter() {
    m_fixedRoutine.Stop();
    Show(m_floatingObject, false);
    Show(m_fixedObject, true);
    m_fixedRoutine = StartRoutine(coFixed());
}

Routine UINetworkConnectionPrompter::coFloating() {
    co_await Seconds{m_floatingDuration};
    Hide();
}

Routine UINetworkConnectionPrompter::coFixed() {
    // The first check comes before any wait; later ones follow at this interval.
    constexpr float kTestInterval = 3;  ///< seconds
    while (!NetworkConditionChecker::IsNetworkAvailable()) co_await Seconds{kTestInterval};
    Hide();
}
