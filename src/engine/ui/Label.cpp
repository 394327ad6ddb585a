#include "engine/ui/Label.h"

#include "engine/input/Screen.h"
#include "engine/ui/Painter.h"

namespace Engine::Ui {

void Label::SetText(std::string text) {
    m_term.clear();
    if (text == m_text) return;
    m_text = std::move(text);
    Invalidate();
}

void Label::SetTerm(std::string term) {
    if (term.empty()) return SetText({});
    if (term == m_term) return;
    m_term = std::move(term);
    m_translatedTo = nullptr;
    Invalidate();
}

void Label::Invalidate() {
    m_block.reset();
    if (m_fit != Fit::None) MarkDirty();
}

const std::string& Label::Text() const {
    if (m_term.empty()) return m_text;
    const Localization::Language* language = &Localization::CurrentLanguage();
    if (std::exchange(m_translatedTo, language) != language) m_text = Localization::Translate(m_term);
    return m_text;
}

const std::shared_ptr<const TextBlock>& Label::Block() const {
    return BlockAhead(0);
}

const std::shared_ptr<const TextBlock>& Label::BlockAhead(float scale) const {
    // Whole pixels, so that the rounding errors of a moving parent shape nothing anew.
    Setting setting{m_style, glm::round(GetElement().Size()), &Localization::CurrentLanguage()};
    setting.style.color.a = 1;
    if (m_fit != Fit::None) setting.box[m_fit == Fit::Width ? 0 : 1] = TextBlock::kUnbounded;
    if (!m_block || setting != m_setting) {
        m_block = scale > 0 ? TextBlock::SharedAhead(Text(), setting.style, setting.box, *setting.language, scale)
                            : TextBlock::Shared(Text(), setting.style, setting.box, *setting.language);
        m_setting = setting;
    }
    return m_block;
}

void Label::Arrange() {
    if (m_fit == Fit::None) return;
    const int axis = m_fit == Fit::Width ? 0 : 1;
    Vec2 size = GetElement().Size();
    size[axis] = Block()->Size()[axis];
    GetElement().SetSize(size);
}

void Label::Paint(Painter& painter, const PaintState& state) const {
    std::optional<Quad> quad = painter.Cover(GetElement(), state, Color().WithAlpha(m_style.color.a));
    if (!quad || Text().empty()) return;
    // A text that is new or has changed is shaped and rasterised while the rest of the frame is made, at the scale that
    // the drawing asks for when it first shows a text: no smaller than the screen's own. Its ink is placed when it is
    // drawn.
    const float shown = std::max({glm::length(quad->plane.right), glm::length(quad->plane.up), 1.0f});
    quad->text = BlockAhead(shown * Screen::Scale());
    painter.Add(std::move(*quad));
}

}  // namespace Engine::Ui
