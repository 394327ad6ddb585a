#pragma once

#include <functional>

#include "engine/ui/Controls.h"

namespace Engine::Ui {
class ScrollView;
}

namespace Playtest {

/// The bot's only way into the game: one pointer, at about a person's pace. Each call runs the frames it takes.
class Hand {
public:
    using ButtonFinder = std::function<const Engine::Ui::Button*()>;

    /// `runFrame` may throw, to break off whatever the hand is doing.
    explicit Hand(std::function<void()> runFrame) : m_runFrame(std::move(runFrame)) {}

    /// Seconds that it has played.
    double Now() const;
    void Wait(float seconds);

    /// Holds the joystick for a frame. `tilt` is x and z on the ground, and 1 long for full speed.
    void Steer(Engine::Vec2 tilt);
    void LetGo();
    /// Whether a panel or an advertisement lies where it would steer.
    bool IsParkCovered() const;

    static bool CanTap(const Engine::Ui::Button* button);
    /// False, and no tap, unless the button is in sight and usable.
    bool Tap(const Engine::Ui::Button* button);
    /// Turns the wheel down the list until the button can be tapped. It is looked for again after each turn,
    /// since lists reuse their cells.
    bool TapInList(Engine::Ui::ScrollView& list, const ButtonFinder& find);

private:
    void Step();

    std::function<void()> m_runFrame;
    std::int64_t m_frames = 0;
};

}  // namespace Playtest
