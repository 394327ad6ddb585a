/*
 * Keeps the top and bottom of every row but cells only for those in sight. ReloadData asks the
 * source for the heights and lays out the rows; after that, each late update and each arrangement
 * compares them with the scroll offset, puts away the cells that have left and asks the source for
 * the missing ones. The source in turn calls GetCellView, which prefers an idle cell to a new one.
 */
#include "engine/ui/RecyclingList.h"

#include <stdexcept>

namespace Engine::Ui {

void RecyclingList::ReloadData(float scrollPosition) {
    // The map runs in order of index, so the cells are put away from the top row down, the order
    // in which GetCellView hands them out again.
    for (const auto& [index, cell] : std::exchange(m_shown, {})) Recycle(cell);

    m_rows.clear();
    float top = m_padding.top;
    const int count = m_sourceLifetime.IsAlive() ? m_source->GetNumberOfCells(*this) : 0;
    for (int index = 0; index < count; ++index) {
        // With a top padding of 10, heights of 50 and a spacing of 5, the rows lie at 10 to 60 and
        // 65 to 115.
        m_rows.push_back({top, top + m_source->GetCellViewSize(*this, index)});
        top = m_rows.back().bottom + m_spacing;
    }
    Content().SetSizeDelta({0, m_rows.empty() ? 0 : m_rows.back().bottom + m_padding.bottom});
    // The view counts from 1 at the top to 0 at the bottom, the reverse of scrollPosition.
    SetVerticalNormalizedPosition(1 - scrollPosition);
    ShowRowsInSight();
}

ListCell& RecyclingList::GetCellView(const Template& cellTemplate) {
    // The first to be put away is the first to be taken, so that after a reload each row has the cell it
    // had, with whatever is playing on it.
    const auto idle = std::ranges::find_if(
        m_idle, [&](const ListCell* cell) { return cell && cell->m_templateName == cellTemplate.Name(); });
    if (idle != m_idle.end()) {
        ListCell& cell = **idle;
        m_idle.erase(idle);
        cell.GetObject().SetActive(true);
        return cell;
    }

    Object& object = cellTemplate.Instantiate(&Content().GetObject());
    ListCell* cell = object.GetComponent<ListCell>();
    if (!cell) {
        object.Destroy();
        throw std::logic_error(cellTemplate.Name() + " has no ListCell");
    }
    cell->m_templateName = cellTemplate.Name();
    object.SetActive(true);
    return *cell;
}

ListCell* RecyclingList::CellAt(int dataIndex) const {
    const auto shown = m_shown.find(dataIndex);
    return shown == m_shown.end() ? nullptr : shown->second.Get();
}

void RecyclingList::Arrange() {
    ScrollView::Arrange();
    ShowRowsInSight();
}

void RecyclingList::ShowRowsInSight() {
    if (!m_sourceLifetime.IsAlive()) return;
    const float top = Offset();
    // Both searches need the rows in order down the list. With rows at 0 to 50, 55 to 105 and 110
    // to 160, an offset of 50 and a view 60 high, first is 1 and end is 2: a row that only touches
    // an edge gets no cell.
    const int first = int(std::ranges::upper_bound(m_rows, top, {}, &Row::bottom) - m_rows.begin());
    const int end = int(std::ranges::lower_bound(m_rows, top + Viewport().Size().y, {}, &Row::top) - m_rows.begin());

    // Done before new rows are shown, so that they can take the cells set free here.
    std::erase_if(m_shown, [&](const auto& shown) {
        const bool gone = shown.first < first || shown.first >= end;
        if (gone) Recycle(shown.second);
        return gone;
    });
    for (int index = first; index < end; ++index) {
        // The entry is made even if the source then gives no cell, so such a row is not asked for
        // again until it leaves sight or the data is reloaded.
        if (m_shown.try_emplace(index).second) ShowRow(index);
    }
}

void RecyclingList::ShowRow(int index) {
    const Row row = m_rows.at(std::size_t(index));
    ListCell* cell = m_source->GetCellView(*this, index, index);
    if (!cell) return;
    m_shown[index] = cell;
    cell->m_dataIndex = index;
    // Paddings of 20 and 10 make the cell 30 narrower than the content and move its centre 5 to
    // the right. The height is negated because rows count downwards.
    Element::Of(cell->GetObject())
        .SetAnchors(Anchor::kTopLeft, Anchor::kTopRight)
        .SetPivot(Anchor::kCenter)
        .SetSizeDelta({-m_padding.left - m_padding.right, row.bottom - row.top})
        .SetAnchoredPosition({(m_padding.left - m_padding.right) / 2, -(row.top + row.bottom) / 2});
}

void RecyclingList::Recycle(ListCell* cell) {
    // Null for a row that the source gave no cell.
    if (!cell) return;
    cell->m_dataIndex = -1;
    cell->GetObject().SetActive(false);
    m_idle.emplace_back(cell);
}

}  // namespace Engine::Ui
