#pragma once

#include "engine/ui/Element.h"

namespace Engine::Ui {

class Layer;
class Painter;
struct PaintState;

/// Base of whatever draws, arranges or answers the pointer within its object's element.
/// A widget that is not live costs nothing.
class Widget : public Component {
public:
    /// Added now if the object has none.
    Element& GetElement() const;

    /// Has it arranged again before the frame is drawn, or when it is next shown.
    void MarkDirty();

    /// Whether the pointer stops at its rectangle. Buttons, toggles and scroll views start with it on.
    bool m_blocksPointer = false;

protected:
    // An override of these two must call them.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Interface;
    friend class Painter;
    friend void RebuildLayout(Object& root);

    /// Runs when it is shown, and after a change of its size, of its children's, of the screen or of the language.
    virtual void Arrange() {}
    /// Changes how its object and all below it are drawn.
    virtual void Affect(PaintState&) const {}
    virtual void Paint(Painter&, const PaintState&) const {}

    void ArrangeIfDirty();
    const Layer* RootLayer() const;

    mutable Ref<Element> m_element;
    mutable Ref<const Layer> m_root;  ///< as last looked up
    LiveList<Widget>::Place m_place;
    bool m_dirty = true;
};

/// Arranges `root` and all below it now, so that sizes and positions can be read at once.
void RebuildLayout(Object& root);

}  // namespace Engine::Ui
