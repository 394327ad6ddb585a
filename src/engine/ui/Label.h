#pragma once

#include <memory>
#include <string>

#include "engine/text/TextBlock.h"
#include "engine/ui/Widget.h"

namespace Engine::Ui {

/// Text in its element: wrapped, then shrunk, never cut off. It is shaped only when it is drawn or
/// measured, and again only after a change.
class Label final : public Widget {
public:
    /// The side of the element that follows the text, for use in a Layout.
    enum class Fit { None, Width, Height };

    /// Shows the text as it stands, in place of any term.
    void SetText(std::string text);
    /// Shows the term's translation, and follows a change of language.
    void SetTerm(std::string term);
    /// What it shows, markup included.
    const std::string& Text() const;
    /// Empty when it shows a plain text.
    const std::string& Term() const { return m_term; }

    /// The text as it is set now: its size, whether it fits, whether a glyph is missing.
    const std::shared_ptr<const TextBlock>& Block() const;

    TextStyle m_style;  ///< call MarkDirty after changing its size on a shown label that fits its element
    Fit m_fit = Fit::None;

private:
    /// All that the block depends on besides the text.
    struct Setting {
        TextStyle style;
        Vec2 box;
        const Localization::Language* language = nullptr;

        bool operator==(const Setting&) const = default;
    };

    Setting Current() const;
    /// As Block, but a block that has to be made is shaped beside the game's thread, and its picture started at
    /// `scale` (none when 0).
    const std::shared_ptr<const TextBlock>& BlockAhead(float scale) const;
    void Arrange() override;
    void Paint(Painter& painter, const PaintState& state) const override;
    void Invalidate();

    std::string m_term;
    mutable std::string m_text;
    mutable const Localization::Language* m_translatedTo = nullptr;
    mutable std::shared_ptr<const TextBlock> m_block;
    mutable Setting m_setting;
    /// The text last drawn, and the one before it, which stands in while that one's picture is being made.
    mutable std::shared_ptr<const TextBlock> m_painted, m_before;
    /// Of the picture when it was last drawn, and the frame of that.
    mutable float m_shownScale = 0;
    mutable std::uint64_t m_shownIn = 0;
};

}  // namespace Engine::Ui
