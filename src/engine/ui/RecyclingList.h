#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/ScrollView.h"

namespace Engine::Ui {

class RecyclingList;

/// Base of the component on the root of a list's cell.
class ListCell : public Component {
public:
    /// The row that it shows, or -1 while it waits to be used again.
    int DataIndex() const { return m_dataIndex; }

private:
    friend class RecyclingList;

    int m_dataIndex = -1;
    std::string m_templateName;
};

/// What a RecyclingList asks about its rows.
class ListDataSource {
public:
    virtual int GetNumberOfCells(RecyclingList& scroller) = 0;
    /// The row's height.
    virtual float GetCellViewSize(RecyclingList& scroller, int dataIndex) = 0;
    /// A cell from RecyclingList::GetCellView, filled with the row. The list does not loop, so the two
    /// indices are equal.
    virtual ListCell* GetCellView(RecyclingList& scroller, int dataIndex, int cellIndex) = 0;

protected:
    ~ListDataSource() = default;
};

/// A scroll view that has cells only for the rows in sight, and uses them again as it moves. It makes
/// each cell as wide as itself, less the padding, and as high as its row.
class RecyclingList final : public ScrollView {
public:
    /// `source` is a component, or another Tracked thing, that is a ListDataSource.
    template <class Source>
    void SetDataSource(Source* source) {
        m_source = source;
        m_sourceLifetime = source->GetLifetime();
    }

    /// Asks for the rows anew and fills the cells in sight. `scrollPosition` is 0 at the top and 1 at the
    /// bottom. Without a data source the list is empty.
    void ReloadData(float scrollPosition = 0);
    /// As ReloadData takes it.
    float NormalizedScrollPosition() { return 1 - VerticalNormalizedPosition(); }

    /// For the data source: an idle cell of that template, or a new one. Its root must have a ListCell.
    ListCell& GetCellView(const Template& cellTemplate);
    template <class Cell>
    Cell& GetCellView(const Template& cellTemplate) {
        return dynamic_cast<Cell&>(GetCellView(cellTemplate));
    }

    /// The cell that shows a row, or null when the row is out of sight.
    ListCell* CellAt(int dataIndex) const;

    // Read by ReloadData.
    float m_spacing = 0;
    Insets m_padding;

private:
    /// Pixels down from the top of the content.
    struct Row {
        float top, bottom;
    };

    void OnLateUpdate() override { ShowRowsInSight(); }
    void Arrange() override;
    void ShowRowsInSight();
    void ShowRow(int index);
    void Recycle(ListCell* cell);

    ListDataSource* m_source = nullptr;
    Lifetime m_sourceLifetime;
    std::vector<Row> m_rows;
    std::map<int, Ref<ListCell>> m_shown;
    std::vector<Ref<ListCell>> m_idle;
};

}  // namespace Engine::Ui
