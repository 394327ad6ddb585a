#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/ScreenPlane.h"
#include "engine/render/Sprite.h"

namespace Engine {

class TextBlock;

/// One rectangle to draw: a text, a picture, or with neither a plain colour.
struct Quad {
    /// How the picture covers the rectangle. Borders and tiles keep their size in the plane's units.
    enum class Mode { Simple, Sliced, Tiled };

    ScreenPlane plane;  ///< its units are the picture's pixels
    Rect rect;          ///< in the plane; for a text, the box it is set in
    Color tint;
    std::optional<Rect> clip;  ///< on the screen

    std::shared_ptr<const TextBlock> text;  ///< its raster covers its ink bounds, in `rect`
    /// For a text whose words have just changed: the text shown before, whose picture stands in, placed by its own
    /// ink, until the new one's is ready.
    std::shared_ptr<const TextBlock> textBefore;
    Sprite sprite;  ///< a figure's part has the canvas of the whole file
    Mode mode = Mode::Simple;
    Rect shown{{0, 0}, {1, 1}};  ///< the share of `rect` that is not cut off, y up

    /// Whether any of it can be seen on the screen.
    bool IsInSight() const;
    /// What its picture covers, in the plane: `rect`, or the ink of its text. That may wait for the text's shaping.
    Rect Covered() const;
};

/// A frame, for whoever draws it. Positions are screen positions (see Screen.h).
struct DrawList {
    Color background{0, 0, 0, 1};
    std::vector<Quad> quads;  ///< from the back; none that is out of sight

    /// The sprites and world layers as the main camera sees them now, then the overlays.
    static DrawList Build();
};

}  // namespace Engine
