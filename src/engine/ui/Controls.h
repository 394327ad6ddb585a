#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"

namespace Engine::Ui {

/// Takes taps on its element. With all below it, it sinks while pressed; that is only drawn, so it never
/// fights a tween.
class Button : public Widget, public PointerHandler {
public:
    Button() { m_blocksPointer = true; }

    /// What a tap does: nothing unless it is live and interactable.
    void Click();
    bool IsPressed() const { return m_pressed; }

    Event<> onClick;
    bool m_interactable = true;  ///< when false it still blocks the pointer
    bool m_sinks = true;
    /// Stands in for the picture of its object's Image while it is not interactable. Without one the
    /// whole button is dimmed.
    Sprite m_disabledSprite;

private:
    virtual void OnClicked() {}

    void OnPointerDown(const PointerEvent&) override { m_pressed = m_interactable; }
    void OnPointerUp(const PointerEvent&) override { m_pressed = false; }
    void OnPointerClick(const PointerEvent&) override { Click(); }
    bool YieldsDrag() const override { return true; }
    void Affect(PaintState& state) const override;

    bool m_pressed = false;
};

/// A button that each tap switches on or off.
class Toggle final : public Button {
public:
    bool IsOn() const { return m_on; }
    /// Raises onValueChanged if that is a change.
    void SetOn(bool on);

    Event<bool> onValueChanged;
    Ref<Object> m_checkmark;  ///< shown while it is on

private:
    void OnClicked() override { SetOn(!m_on); }
    void Arrange() override;

    bool m_on = false;
};

/// A bar that shows a value. Set m_blocksPointer to let the player drag it.
class Slider final : public Widget, public PointerHandler {
public:
    enum class Direction { LeftToRight, BottomToTop };

    float Value() const { return m_value; }
    /// Clamps it to the range, and raises onValueChanged if that is a change.
    void SetValue(float value);
    float MaxValue() const { return m_max; }
    /// 0 to 1 until this is called.
    void SetRange(float min, float max);
    /// The value as a share of the range.
    float Fraction() const;

    Event<float> onValueChanged;
    /// Is made to cover that share of its parent, and is hidden at the minimum. It is never shorter than
    /// its picture's borders, so it keeps its round ends.
    Ref<Image> m_fill;
    Direction m_direction = Direction::LeftToRight;

private:
    void OnPointerDown(const PointerEvent& event) override { OnPointerDrag(event); }
    void OnPointerDrag(const PointerEvent& event) override;
    void Arrange() override;
    int Axis() const { return m_direction == Direction::LeftToRight ? 0 : 1; }

    float m_value = 0;
    float m_min = 0;
    float m_max = 1;
};

}  // namespace Engine::Ui
