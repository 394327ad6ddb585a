#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/localization/Localization.h"
#include "engine/render/Raster.h"

namespace Engine {

/// Start is the left, or the right in a language that is written from the right.
enum class TextAlign { Start, Center, End, Left, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// Lengths are in the pixels of the box that the text is set in.
struct TextStyle {
    float size = 28;
    float minSize = 18;  ///< how far it shrinks to fit
    Color color;
    float outlineWidth = 0;  ///< outside the letters
    Color outlineColor = Color::Hex(0x3b2a26);
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    /// Reads Pango's markup, and `<color=#rrggbb>`. Text that is not valid markup is shown as it stands.
    bool rich = true;

    bool operator==(const TextStyle&) const = default;
};

/// Text that has been shaped, wrapped and if need be shrunk to fit a box. It never changes, and is never
/// cut off: what does not fit at the smallest size spills over the box.
class TextBlock {
public:
    /// A side of the box that sets no limit. The box then takes the text's own extent.
    static constexpr float kUnbounded = 1e6f;

    TextBlock(std::string_view text, const TextStyle& style, Vec2 box, const Localization::Language& language);
    TextBlock(const TextBlock&) = delete;
    /// The block for these, shared with whoever holds one made of the same: many labels show the same words in the
    /// same style and box, and one shaping and one picture serve them all.
    static std::shared_ptr<const TextBlock> Shared(std::string_view text, const TextStyle& style, Vec2 box,
                                                   const Localization::Language& language);
    /// As Shared, but a block that has to be made is shaped beside the calling thread, and its picture at `scale` is
    /// started after it. What asks for its measures meanwhile waits for them. For a text that has just changed, which
    /// would otherwise hold up the frame that shows it.
    static std::shared_ptr<const TextBlock> SharedAhead(std::string_view text, const TextStyle& style, Vec2 box,
                                                        const Localization::Language& language, float scale);
    ~TextBlock();

    /// Of the lines together.
    Vec2 Size() const {
        Settle();
        return m_size;
    }
    /// After shrinking.
    float FontSize() const {
        Settle();
        return m_fontSize;
    }
    /// False when it is too large for the box even at the smallest size, or a word had to be broken.
    bool Fits() const {
        Settle();
        return m_fits;
    }
    /// How many characters no installed font can draw.
    int MissingGlyphs() const;
    /// The faces that draw it, by family, each once, in the order in which they first appear on the screen.
    std::vector<std::string> Faces() const;
    /// What each line holds, without the markup.
    std::vector<std::string> Lines() const;

    /// What the raster covers, outline included, measured from the box's bottom-left corner, y up.
    Rect InkBounds() const {
        Settle();
        return m_ink;
    }
    /// The picture of InkBounds, at about `scale` pixels to one of the box's.
    Raster Rasterise(float scale) const;
    /// Starts the picture at `scale` beside the calling thread, for the next Rasterise at that scale to take. For a
    /// text that has just changed, whose picture would otherwise hold up the frame that shows it.
    void RasteriseAhead(float scale) const;
    /// False while its shaping or the picture started ahead is still being made, so that Rasterise would wait. It waits
    /// for them until `until` at the most.
    bool IsReady(std::chrono::steady_clock::time_point until = {}) const;

    /// Loads the language's fonts at every size that a text of this style may be set in, once for the program, so
    /// that the first text set at one of them is shaped as quickly as the next. It changes no text. The loading is
    /// done beside the calling thread, a few milliseconds for each size that is new, and is over when the result is.
    static std::future<void> PrepareSizes(const TextStyle& style, const Localization::Language& language);

    /// How many blocks have been shaped since the program began.
    static std::uint64_t ShapedCount();
    /// While it is held, no text is shaped or painted, on any thread: a test holds it to see a frame while a picture is
    /// still being made. Shaping or painting on the holding thread would wait for ever.
    [[nodiscard]] static std::unique_lock<std::mutex> HoldPictures();

private:
    struct Shaped;
    struct Later {};

    TextBlock(Later, const TextStyle& style);
    static std::shared_ptr<const TextBlock> Share(std::string_view text, const TextStyle& style, Vec2 box,
                                                  const Localization::Language& language, bool isBeside);
    void Shape(std::string_view text, Vec2 box, const Localization::Language& language);
    /// Waits for the shaping beside, if there is one.
    void Settle() const {
        if (m_shaping.valid()) m_shaping.wait();
    }
    bool TrySize(float fontSize, Vec2 box);
    void Position(Vec2 box, bool rightToLeft);
    Raster Paint(float scale) const;

    std::unique_ptr<Shaped> m_shaped;
    TextStyle m_style;
    Vec2 m_size;
    Vec2 m_origin;  ///< of the layout, from the top-left corner of the ink, y down
    Rect m_ink;
    float m_fontSize = 0;
    bool m_fits = false;
    std::future<void> m_shaping;
    mutable std::future<Raster> m_ahead;
    mutable float m_aheadScale = 0;
};

}  // namespace Engine
