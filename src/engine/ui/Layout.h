#pragma once

#include <vector>

#include "engine/ui/Widget.h"

namespace Engine::Ui {

/// Lines up the elements of its object's active children, from the top left, each at its own size. It
/// notices when they come, go or change size; call MarkDirty after changing a setting of a shown one.
class Layout final : public Widget {
public:
    enum class Kind { Row, Column, Grid };

    explicit Layout(Kind kind = Kind::Column) : m_kind(kind) {}

    Kind m_kind;
    int m_columns = 2;  ///< of a grid, whose cells are all as large as the largest child
    Vec2 m_spacing;     ///< between columns, and between rows
    Insets m_padding;
    /// Where the children sit in the room that is left over, together and each in its cell.
    Vec2 m_alignment = Anchor::kCenter;
    /// Makes the children of a column as wide as it is, and those of a row as high.
    bool m_stretchChildren = false;
    // Size its own element to what it holds.
    bool m_fitWidth = false;
    bool m_fitHeight = false;

private:
    void OnLateUpdate() override;
    void Arrange() override;
    std::vector<Element*> Members() const;

    std::vector<Object*> m_arrangedChildren;  ///< only compared
};

}  // namespace Engine::Ui
