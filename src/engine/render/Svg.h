#pragma once

#include <string>
#include <vector>

#include "engine/render/Raster.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// A sprite's pixels, cropped to its ink.
struct SpriteRaster {
    std::string path;
    Raster raster;  ///< empty when it has no ink
    Rect covers;    ///< in the file's pixels from its bottom-left corner
    Rect ink;       ///< the same without the clear pixel around it
    bool isOpaque = false;
    bool hasOpaqueMiddle = false;  ///< between its slice borders
    bool isBroken = false;
};

/// Both take a whole file's sprite, and about how many pixels to make of each of the file's. They log nothing,
/// and may be called from any thread while the Runtime lasts.
namespace Svg {

/// Without the parts that are hidden at rest.
SpriteRaster RasteriseWhole(const Sprite& picture, float scale);
/// Each part by itself, in order.
std::vector<SpriteRaster> RasteriseParts(const Sprite& figure, float scale);

}  // namespace Svg
}  // namespace Engine
