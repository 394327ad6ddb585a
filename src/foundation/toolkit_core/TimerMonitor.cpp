/*
 * Follows the timer's ValueChanged while enabled and turns each report into the image's fill.
 */
#include "foundation/toolkit_core/TimerMonitor.h"

#include "engine/ui/Image.h"

namespace Wrenfield::StackyardEngine::Interactables {

void TimerMonitor::OnEnable() {
    _timer->ValueChanged.Add(this, &TimerMonitor::OnValueChanged);
}

void TimerMonitor::OnDisable() {
    if (_timer) _timer->ValueChanged.RemoveAll(this);
}

void TimerMonitor::OnValueChanged(Timer::EventArgs args) {
    // A value of 3 out of 12 fills 0.25. A maximum of 0 shows as full and avoids the division.
    _image->m_fillAmount = args.MaxValue != 0 ? args.Value / args.MaxValue : 1;
}

}  // namespace Wrenfield::StackyardEngine::Interactables
