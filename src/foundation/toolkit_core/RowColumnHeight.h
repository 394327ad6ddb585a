#pragma once

#include "engine/core/Math.h"

namespace Wrenfield::StackyardEngine {
namespace Interactables {

/// The slots of a visible stack. The offsets are units between neighbouring slots.
struct RowColumnHeight {
    int RowCount = 0, ColumnCount = 0, HeightCount = 0;
    float RowOffset = 0, ColumnOffset = 0, HeightOffset = 0;

    int GetCapacity() const { return RowCount * ColumnCount * HeightCount; }
};

}  // namespace Interactables

namespace Helpers::StackyardHelper {

/// The offset of a slot from the stack's anchor. Slots fill a layer column by column along `right`, then row
/// by row along `forward`, centred on the anchor; layers go `up` without end. A count below 1 counts as 1.
Engine::Vec3 GetPoint(int index, const Interactables::RowColumnHeight& layout, Engine::Vec3 right = Engine::kRight,
                      Engine::Vec3 forward = Engine::kForward, Engine::Vec3 up = Engine::kUp);

}  // namespace Helpers::StackyardHelper
}  // namespace Wrenfield::StackyardEngine
