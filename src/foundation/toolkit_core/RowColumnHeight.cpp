/*
 * Splits a running index into column, row and layer, and turns these into an offset from the
 * anchor.
 */
#include "foundation/toolkit_core/RowColumnHeight.h"

using Engine::Vec3;

namespace Wrenfield::StackyardEngine::Helpers::StackyardHelper {

Vec3 GetPoint(int index, const Interactables::RowColumnHeight& layout, Vec3 right, Vec3 forward, Vec3 up) {
    // Both counts divide the index below, so they must not be 0.
    const int columns = std::max(layout.ColumnCount, 1);
    const int rows = std::max(layout.RowCount, 1);
    const auto centred = [](int slot, int count, float step) {
        // Three slots with a step of 2 lie at -2, 0 and 2.
        return step * float(slot) - step * float(count - 1) * 0.5f;
    };
    // With 3 columns and 2 rows, index 7 is column 1, row 0, layer 1.
    return right * centred(index % columns, columns, layout.ColumnOffset) +
           forward * centred(index / columns % rows, rows, layout.RowOffset) +
           up * (layout.HeightOffset * float(index / columns / rows));
}

}  // namespace Wrenfield::StackyardEngine::Helpers::StackyardHelper
