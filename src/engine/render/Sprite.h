#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace Engine {

/// A picture among the assets (see docs/art.md), or one part of a figure. Loading reads only its
/// measures; it is rasterised when it is first drawn. Cheap to copy; the default one is empty.
class Sprite {
public:
    static constexpr float kPixelsPerUnit = 32;

    /// One piece of a cut-out figure.
    struct Part {
        std::string id;
        std::string parent;  ///< empty for the figure itself
        Vec2 pivot;          ///< pixels from the file's bottom-left corner
        bool hiddenAtRest = false;
        bool isMarker = false;  ///< draws nothing
    };

    /// Pixels at each side that keep their size when the picture is stretched.
    struct Borders {
        float left = 0, top = 0, right = 0, bottom = 0;

        bool operator==(const Borders&) const = default;
    };

    Sprite() = default;
    /// `items/plant` or `figures/keeper#head`. Empty, and logged, when it is missing or broken.
    static Sprite Load(std::string_view path);
    /// The same, but a missing picture is not logged.
    static Sprite Find(std::string_view path);
    /// How many pictures have been read, missing ones included, for caches that look at each one once.
    static std::size_t CountRead();
    /// The one read after `index` others; empty when it was missing.
    static Sprite Read(std::size_t index);

    explicit operator bool() const { return m_data != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Path() const;
    /// Of the whole file, in pixels.
    Vec2 Size() const;
    /// Pixels from the file's bottom-left corner; for a part, its joint.
    Vec2 Pivot() const;
    /// All zero for a picture that is not sliced.
    Borders SliceBorders() const;
    /// A figure's parts in drawing order; none for a plain picture.
    std::span<const Part> Parts() const;
    /// The name of a figure's clip set, or empty.
    const std::string& ClipSet() const;

private:
    struct Data;

    static std::shared_ptr<const Data> ReadWhole(std::string_view path);
    static std::shared_ptr<const Data> ReadPart(std::string_view path);
    const Data& Get() const;

    std::shared_ptr<const Data> m_data;
};

}  // namespace Engine
