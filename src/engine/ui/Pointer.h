#pragma once

#include "engine/scene/Object.h"

namespace Engine::Ui {

/// Screen positions.
struct PointerEvent {
    Vec2 position;
    Vec2 delta;  ///< since the event before
};

/// For a component that answers the primary pointer. A press goes to the nearest live handler at or above
/// the widget that it hits (see Widget::m_blocksPointer), and stays with it until the release.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// In each frame in which the held pointer has moved.
    virtual void OnPointerDrag(const PointerEvent&) {}
    /// Wherever the pointer is by then, and also when the press is taken from it or it is hidden.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After OnPointerUp, when the release was over it too.
    virtual void OnPointerClick(const PointerEvent&) {}

    /// Whether a press that turns into a drag passes to a handler further up, as from a button to its list.
    virtual bool YieldsDrag() const { return false; }
    /// False passes the wheel's steps further up.
    virtual bool OnWheel(float /*steps*/) { return false; }

protected:
    ~PointerHandler() = default;
};

/// Whether the primary pointer is over something that blocks it. It keeps its answer for the frame, so
/// the tap that closes a panel does not also reach the park.
bool IsPointerOverInterface();

/// The frontmost object that blocks the pointer at a screen position, or null.
Object* HitTest(Vec2 screenPosition);
/// The object whose handler would get a tap there, or null.
Object* TapTarget(Vec2 screenPosition);

}  // namespace Engine::Ui
