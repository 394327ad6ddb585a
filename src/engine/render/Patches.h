#pragma once

#include <vector>

#include "engine/render/DrawList.h"

namespace Engine {

/// A piece of a quad that shows one stretch of its raster: all of it, a slice or a tile.
struct Patch {
    Rect place;             ///< in the quad's plane
    Rect share;             ///< of the raster, from 0 to 1, y up
    bool isMiddle = false;  ///< of nine slices
};

/// Replaces `patches` with those of a quad, less what is cut off and the tiles that are off the screen.
/// `covers` is the share of the picture's canvas that its raster has.
void CutIntoPatches(const Quad& quad, const Rect& covers, std::vector<Patch>& patches);

}  // namespace Engine
