/*
 * Measures the children, works out the widths of columns and the heights of rows, sizes its own
 * element if asked to, and then puts each child in its cell. Rows, columns and grids share this
 * one path and differ in the number of columns and in how cells are sized. OnLateUpdate compares
 * the child list with the one last arranged and marks the layout dirty when they differ.
 */
#include "engine/ui/Layout.h"

#include <numeric>

namespace Engine::Ui {
namespace {

// There is one gap fewer than there are lengths: three of 10 with a spacing of 5 span 40. The max
// keeps an empty list from counting a negative gap.
float Span(const std::vector<float>& lengths, float spacing) {
    return std::accumulate(lengths.begin(), lengths.end(), 0.0f) + spacing * std::max(0.0f, float(lengths.size()) - 1);
}

}  // namespace

void Layout::OnLateUpdate() {
    // Nothing announces a child that was moved here, away or among its siblings.
    if (m_arrangedChildren != GetObject().Children()) MarkDirty();
}

std::vector<Element*> Layout::Members() const {
    std::vector<Element*> members;
    for (const Object* child : GetObject().Children()) {
        // Only the child's own switch counts, not those of its parents. A doomed child gives up
        // its place before it is gone.
        Element* element = child->IsActiveSelf() && !child->IsDoomed() ? child->GetComponent<Element>() : nullptr;
        if (element && !element->m_ignoreLayout) members.push_back(element);
    }
    return members;
}

void Layout::Arrange() {
    m_arrangedChildren = GetObject().Children();
    const std::vector<Element*> members = Members();
    Element& own = GetElement();
    const Vec2 padding(m_padding.left + m_padding.right, m_padding.top + m_padding.bottom);

    // A row and a column are grids with one line.
    const std::size_t wanted = m_kind == Kind::Row      ? members.size()
                               : m_kind == Kind::Column ? 1
                                                        : std::size_t(m_columns);
    // At least 1, because the count divides below, and no more than there are members, so that two
    // children in a grid of four columns are aligned as two columns.
    const std::size_t columns = std::clamp<std::size_t>(wanted, 1, std::max<std::size_t>(members.size(), 1));
    // The rows are rounded up: five members in two columns need three.
    std::vector<float> widths(columns), heights((members.size() + columns - 1) / columns);
    Vec2 largest;
    for (std::size_t i = 0; i < members.size(); ++i) {
        Vec2 size = members[i]->Size();
        if (m_stretchChildren && m_kind != Kind::Grid) {
            const int across = m_kind == Kind::Column ? 0 : 1;
            size[across] = own.Size()[across] - padding[across];
            members[i]->SetSize(size);
        }
        widths[i % columns] = std::max(widths[i % columns], size.x);
        heights[i / columns] = std::max(heights[i / columns], size.y);
        largest = glm::max(largest, size);
    }
    // The largest child is known only after the loop, so a grid's cells are evened out here.
    if (m_kind == Kind::Grid) {
        std::ranges::fill(widths, largest.x);
        std::ranges::fill(heights, largest.y);
    }

    const Vec2 needed = Vec2(Span(widths, m_spacing.x), Span(heights, m_spacing.y)) + padding;
    if (m_fitWidth || m_fitHeight)
        own.SetSize({m_fitWidth ? needed.x : own.Size().x, m_fitHeight ? needed.y : own.Size().y});

    // Read after the resizing above, so that a side that fits its content has no room to spare.
    const Rect rect = own.LocalRect();
    const Vec2 spare = rect.Size() - needed;
    const float left = rect.min.x + m_padding.left + spare.x * m_alignment.x;
    // Y runs upwards and an alignment of 1 is the top: with 40 to spare and 0.25, the block starts
    // 30 below the padding.
    Vec2 corner(left, rect.max.y - m_padding.top - spare.y * (1 - m_alignment.y));
    for (std::size_t i = 0; i < members.size(); ++i) {
        const Vec2 cell(widths[i % columns], heights[i / columns]);
        const Rect child = members[i]->LocalRect();
        // The corner is the cell's top left. Taking off child.min turns the wanted bottom left
        // into a position for the child's origin, wherever its pivot is.
        const Vec2 bottomLeft = corner - Vec2(0, cell.y) + (cell - child.Size()) * m_alignment;
        members[i]->GetObject().SetLocalPosition({bottomLeft - child.min, 0});
        corner.x += cell.x + m_spacing.x;
        if ((i + 1) % columns == 0) corner = {left, corner.y - cell.y - m_spacing.y};
    }
}

}  // namespace Engine::Ui
