#include "engine/ui/Label.h"

#include "engine/core/Time.h"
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
    // A label that is being shown will most likely be drawn as it is set now, at the scale it was last drawn at, so
    // its text is shaped and rasterised from now on, while the rest of the frame is played. Should the guess be
    // wrong, the drawing makes its own block, as it would have anyway.
    if (m_shownScale > 0 && m_shownIn + 1 >= Time::Frame()) {
        const Setting setting = Current();
        m_block = TextBlock::SharedAhead(Text(), setting.style, setting.box, *setting.language, m_shownScale);
        m_setting = setting;
    }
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

Label::Setting Label::Current() const {
    // Whole pixels, so that the rounding errors of a moving parent shape nothing anew.
    Setting setting{m_style, glm::round(GetElement().Size()), &Localization::CurrentLanguage()};
    setting.style.color.a = 1;
    if (m_fit != Fit::None) setting.box[m_fit == Fit::Width ? 0 : 1] = TextBlock::kUnbounded;
    return setting;
}

const std::shared_ptr<const TextBlock>& Label::BlockAhead(float scale) const {
    const Setting setting = Current();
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
    m_shownScale = shown * Screen::Scale();
    m_shownIn = Time::Frame();
    quad->text = BlockAhead(m_shownScale);
    // New words are drawn as the old ones until their picture is done. The old are the last that were ready when
    // they were drawn: words that change again before then have never been seen.
    if (quad->text != m_painted) {
        if (m_painted && (!m_before || m_painted->IsReady())) m_before = m_painted;
        m_painted = quad->text;
    }
    if (m_before && !quad->text->IsReady()) {
        quad->textBefore = m_before;
    } else {
        m_before.reset();
    }
    painter.Add(std::move(*quad));
}

}  // namespace Engine::Ui
