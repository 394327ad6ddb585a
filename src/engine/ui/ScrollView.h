#pragma once

#include "engine/ui/Layer.h"
#include "engine/ui/Pointer.h"

namespace Engine::Ui {

/// Shows a tall content through its own element, and moves it up and down by drag, wheel and inertia.
class ScrollView : public Clip, public PointerHandler {
public:
    ScrollView() { m_blocksPointer = true; }

    Element& Viewport() const { return GetElement(); }
    /// A child made on first use, as wide as the viewport and hung from its top: its anchored y is how
    /// far it has been scrolled. Give it a height, or a Layout that fits its height.
    Element& Content();

    /// Pixels from the top. Setting it keeps within the content and ends any glide.
    float Offset();
    void SetOffset(float offset);
    float MaxOffset();

    /// 1 at the top and 0 at the bottom.
    float VerticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float position);

protected:
    void OnDisable() override;
    void Arrange() override;

private:
    void OnUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool OnWheel(float steps) override;
    void MoveTo(float offset);

    Ref<Element> m_content;
    bool m_held = false;
    float m_dragged = 0;   ///< pixels in this frame
    float m_velocity = 0;  ///< pixels a second
};

}  // namespace Engine::Ui
