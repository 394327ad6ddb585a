/*
 * Keeps a label showing an integer variable: it listens to ValueSet between enabling and
 * disabling, and writes the value once by itself on the first frame.
 */
#pragma once

#include "engine/ui/Label.h"
#include "toolkit/data/variables/Variables.h"

namespace Wrenfield::StackyardEngine::Data::Monitors {

/// Shows a variable, and follows it while enabled.
class IntVariableMonitor : public Engine::Component {
public:
    // Must be set before the component is enabled, since OnEnable dereferences it.
    std::shared_ptr<Variables::IntVariable> _monitorVariable;
    Engine::Ref<Engine::Ui::Label> _monitorText;

private:
    void OnEnable() override { _monitorVariable->ValueSet.Add(this, &IntVariableMonitor::Show); }
    void OnDisable() override { _monitorVariable->ValueSet.RemoveAll(this); }
    // Covers a value set before the subscription began.
    void OnFirstFrame() override { Show(_monitorVariable->RuntimeValue()); }

    void Show(int value) { _monitorText->SetText(std::to_string(value)); }
};

}  // namespace Wrenfield::StackyardEngine::Data::Monitors
