#pragma once

#include "shell/ui/Widgets.h"

namespace Game {

/// The display's line about what to do next. Its own object stays active; the line is a child of it.
class UITriggerGuideText : public Engine::Component {
public:
    LabelRef m_text;
    ObjectRef m_line;  ///< what is shown and hidden, such as a plate that holds the label; the label when not set

    /// Shows the term's translation for a while: once for 0, every `repeatCount` seconds above that, and for good
    /// below.
    void EnableGuideText(const std::string& term, int repeatCount);
    void ShowLine(bool isShown);

private:
    void OnUpdate() override;

    // Seconds. A countdown at 0 or less stands still.
    float m_duration = 0, m_remainTime = 0;
    float m_reActiveDuration = 0, m_reActiveTime = 0;
};

}  // namespace Game
