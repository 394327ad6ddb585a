#include "desktop/Textures.h"

#include <ranges>

#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/render/InkMeasures.h"
#include "engine/text/TextBlock.h"

using namespace Engine;
using namespace std::chrono_literals;

namespace Desktop {
namespace {

constexpr int kPageSide = 1024;
constexpr int kSpritePagesKept = 64, kTextPagesKept = 4;
/// Large pages mean fewer calls, but one takes longer to make than a frame lasts: a new scene comes with room
/// for all that a stage shows, so that no picture page is made in play.
constexpr int kLargePageSide = 2048, kLargePagesForAScene = 4;
/// Its texts, those of the panels that are warmed included, fill about a page and a half.
constexpr int kTextPagesForAScene = 2;

constexpr float kStepsToDouble = 3;
constexpr float kStepSlack = 0.25f;  ///< of a step: how far a raster is enlarged before the next is taken
/// How a raster's scale may compare with the one shown.
constexpr float kCoarsest = 0.93f, kFinest = 1.4f;
constexpr float kTextTolerance = 0.01f;
constexpr float kSmallestScale = 1.0f / 16;
constexpr std::uint64_t kFramesToSettle = 8;
constexpr float kSettledTolerance = 1e-4f;  ///< tight, so that a slow pulse does not count as rest

constexpr Clock::duration kUploadBudget = 2ms;
/// Of a frame's time, what may go to texts that are not shown yet.
constexpr Clock::duration kWarmingBudget = 1ms;
/// Of a frame's time in play, what may go to texts that are shown for the first time, such as those of a panel that
/// opens, from the first of them on: rasterising them, or waiting for those that are being made beside. The others are
/// rasterised beside the game's thread, or go on being made there, and are shown once they are done, a frame or two
/// later.
constexpr Clock::duration kNewTextsBudget = 500us;

Clock::duration BudgetOf(Patience patience) {
    switch (patience) {
        case Patience::InPlay: return 7ms;
        case Patience::NewScene: return 350ms;
        case Patience::Unlimited: break;
    }
    return 1h;
}

/// Device pixels to one of the picture's or the text's.
float ShownScale(const Quad& quad) {
    Vec2 scale(glm::length(quad.plane.right), glm::length(quad.plane.up));
    if (quad.sprite && quad.mode == Quad::Mode::Simple) scale *= glm::abs(quad.rect.Size()) / quad.sprite.Size();
    return std::max({scale.x, scale.y, kSmallestScale}) * Screen::Scale();
}

/// Counted from the screen's own scale, at which the interface and the middle zoom are shown.
float StepFor(float scale) {
    const float steps = std::ceil(std::log2(scale / Screen::Scale()) * kStepsToDouble - kStepSlack);
    return Screen::Scale() * std::exp2(steps / kStepsToDouble);
}

/// Whether a new text is to be rasterised beside: when the frame's time for new texts is spent, or would be by the
/// time the shaping or the picture that is being made beside is done. The first new text starts that time.
bool IsLate(const TextBlock& text, std::optional<Clock::time_point>& newTextsEnd) {
    if (!newTextsEnd) newTextsEnd = Clock::now() + kNewTextsBudget;
    return !text.IsReady(*newTextsEnd) || Clock::now() >= *newTextsEnd;
}

bool IsAbout(float scale, float other, float tolerance) {
    return std::abs(scale / other - 1) <= tolerance;
}

std::string_view FileOf(const Sprite& sprite) {
    return std::string_view(sprite.Path()).substr(0, sprite.Path().find('#'));
}

}  // namespace

bool Textures::Wishes::Renew(float scale, std::uint64_t frame) {
    std::erase_if(m_wishes, [&](const Wish& wish) { return wish.last + 1 < frame; });
    auto wish = std::ranges::find_if(m_wishes,
                                     [&](const Wish& other) { return IsAbout(scale, other.scale, kSettledTolerance); });
    if (wish == m_wishes.end()) wish = m_wishes.insert(wish, {scale, frame, frame});
    wish->last = frame;
    return frame - wish->first >= kFramesToSettle;
}

const Texture* Textures::Picture::Nearest(float scale) const {
    // Too coarse looks worse than too fine.
    const auto misfit = [&](const Texture& texture) {
        return texture.scale >= scale ? texture.scale / scale - 1 : 4 * (scale / texture.scale - 1);
    };
    return textures.empty() ? nullptr : &*std::ranges::min_element(textures, {}, misfit);
}

Textures::Textures(SDL_Renderer* renderer)
    : m_spriteAtlas(renderer, kPageSide, kSpritePagesKept), m_textAtlas(renderer, kPageSide, kTextPagesKept) {}

const std::vector<const Texture*>& Textures::Prepare(const std::vector<Quad>& quads, Patience patience) {
    ++m_frame;
    m_spriteAtlas.Trim();
    m_textAtlas.Trim();
    std::erase_if(m_texts, [](const auto& entry) { return entry.second.block.use_count() == 1; });

    const bool isExact = patience == Patience::Unlimited;
    const Clock::time_point deadline = Clock::now() + BudgetOf(patience);
    m_prepared.assign(quads.size(), nullptr);
    m_textsShown.assign(quads.size(), nullptr);
    std::vector<const Picture*> pictures(quads.size()), awaited;
    std::vector<float> scales(quads.size());
    const Sprite* lastSprite = nullptr;
    Picture* lastPicture = nullptr;
    for (std::size_t i = 0; i < quads.size(); ++i) {
        if (!quads[i].sprite) continue;
        // Runs of one picture are common, as in a crowd or on tiled ground: its name is looked up once for the run.
        if (!lastSprite || !(*lastSprite == quads[i].sprite)) lastPicture = &m_pictures[quads[i].sprite.Path()];
        lastSprite = &quads[i].sprite;
        Picture& picture = *lastPicture;
        scales[i] = ShownScale(quads[i]);
        if (Ask(quads[i].sprite, picture, scales[i], isExact)) awaited.push_back(&picture);
        pictures[i] = &picture;
    }
    if (patience == Patience::NewScene) {
        m_spriteAtlas.Grow(kLargePageSide, kLargePagesForAScene);
        m_textAtlas.Grow(kPageSide, kTextPagesForAScene);
    }
    std::optional<Clock::time_point> newTextsEnd;
    std::optional<Clock::time_point>* const ends = patience == Patience::InPlay ? &newTextsEnd : nullptr;
    for (std::size_t i = 0; i < quads.size(); ++i) {
        if (quads[i].text) m_prepared[i] = PrepareText(quads[i], isExact, deadline, ends, m_textsShown[i]);
    }

    for (const Clock::time_point uploadsEnd = Clock::now() + kUploadBudget;;) {
        std::erase_if(awaited, [](const Picture* picture) { return picture->ordered.empty(); });
        if (Clock::now() > (awaited.empty() ? uploadsEnd : std::max(uploadsEnd, deadline))) break;
        const std::optional<RasterQueue::Job> job = m_queue.Take(awaited.empty() ? Clock::time_point() : deadline);
        if (!job) break;
        Store(*job);
    }

    for (std::size_t i = 0; i < quads.size(); ++i) {
        if (pictures[i]) m_prepared[i] = pictures[i]->Nearest(scales[i]);
    }
    if (patience == Patience::InPlay) WarmTexts(Clock::now() + kWarmingBudget);
    return m_prepared;
}

bool Textures::Ask(const Sprite& sprite, Picture& picture, float scale, bool isExact) {
    if (picture.isBlank) return false;
    std::erase_if(picture.textures, [](const Texture& texture) { return texture.slot.IsLost(); });
    const auto suits = [&](float made) { return made >= scale * kCoarsest && made <= scale * kFinest; };
    if (std::ranges::any_of(picture.textures, suits, &Texture::scale)) return false;

    const bool isMissing = picture.textures.empty();
    if (isMissing && !isExact) {
        // What is first seen small is likely to be popping in.
        if (picture.ordered.empty()) Order(sprite, StepFor(std::max(scale, Screen::Scale())), true);
    } else if (const float step = StepFor(scale); isExact || picture.wishes.Renew(step, m_frame)) {
        if (std::ranges::none_of(picture.ordered, suits)) Order(sprite, step, true);
    }
    if (isMissing && !std::exchange(picture.isHurried, true)) m_queue.Hurry(FileOf(sprite));
    return isMissing || isExact;
}

void Textures::Warm(const Sprite& sprite) {
    if (sprite && !m_pictures.contains(sprite.Path())) Order(sprite, Screen::Scale(), false);
}

void Textures::WarmFirst(const std::vector<Sprite>& sprites) {
    std::vector<std::string> files;
    for (const Sprite& sprite : sprites) {
        if (!sprite) continue;
        Warm(sprite);
        const Picture& picture = m_pictures[sprite.Path()];
        const std::string file(FileOf(sprite));
        if (picture.textures.empty() && !picture.ordered.empty() && std::ranges::find(files, file) == files.end())
            files.push_back(file);
    }
    if (!files.empty()) m_queue.Prefer(files);
}

void Textures::Order(const Sprite& sprite, float scale, bool isUrgent) {
    // A figure's parts are made together: the file is read once, and the figure appears whole.
    const Sprite file = Sprite::Find(FileOf(sprite));
    const bool inParts = file.Path() != sprite.Path();
    if (inParts) {
        for (const Sprite::Part& part : file.Parts()) m_pictures[file.Path() + '#' + part.id].ordered.push_back(scale);
    } else {
        m_pictures[file.Path()].ordered.push_back(scale);
    }
    m_queue.Add({file, inParts, scale}, isUrgent);
}

void Textures::Store(const RasterQueue::Job& job) {
    for (const SpriteRaster& made : job.rasters) {
        ++m_rastersMade;
        // The sorter need not rasterise it again to see where it has ink.
        GetSystem<InkMeasures>().Remember(job.file, made, job.scale);
        Picture& picture = m_pictures[made.path];
        std::erase(picture.ordered, job.scale);
        if (made.isBroken && !picture.isBlank) Log::Error("the picture {} is missing or broken", made.path);

        const Atlas::Slot slot = m_spriteAtlas.Add(made.raster);
        picture.isBlank = slot.IsLost();
        if (picture.isBlank) continue;
        const Vec2 canvas = job.file.Size();
        picture.textures.push_back({slot, job.scale, Vec2(made.raster.width, made.raster.height),
                                    Rect{made.covers.min / canvas, made.covers.max / canvas}, made.isOpaque,
                                    made.hasOpaqueMiddle});
    }
}

const Texture* Textures::Text::Nearest(float scale, std::uint64_t frame) {
    if (textures.empty()) return nullptr;
    const auto misfit = [&](const Shown& shown) {
        const float made = shown.texture.scale;
        return made >= scale ? made / scale - 1 : 4 * (scale / made - 1);
    };
    Shown& nearest = *std::ranges::min_element(textures | std::views::reverse, {}, misfit);
    nearest.lastFrame = frame;
    return &nearest.texture;
}

const Texture* Textures::PrepareText(const Quad& quad, bool isExact, Clock::time_point deadline,
                                     std::optional<Clock::time_point>* newTextsEnd, const TextBlock*& shown) {
    shown = quad.text.get();
    Text& text = m_texts[quad.text.get()];
    text.block = quad.text;
    float scale = ShownScale(quad);
    Settle(text, isExact);
    for (Text::Shown& made : text.textures) {
        if (IsAbout(made.texture.scale, scale, kTextTolerance)) {
            made.lastFrame = m_frame;
            return &made.texture;
        }
    }

    const bool isMissing = text.textures.empty();
    const bool hasSettled = isExact || text.wishes.Renew(scale, m_frame);
    if ((isMissing || hasSettled) && text.ahead == 0 && Clock::now() < deadline) {
        const float made = hasSettled ? scale : std::max(scale, Screen::Scale());
        // Words that have just changed are shown as they were until their picture is done beside, rather than hold
        // up the frame or leave a gap.
        const Texture* before = isMissing && newTextsEnd && quad.textBefore && !text.block->IsReady()
                                    ? Before(*quad.textBefore, scale)
                                    : nullptr;
        if (before || (isMissing && newTextsEnd && IsLate(*text.block, *newTextsEnd))) {
            text.block->RasteriseAhead(made);
            text.ahead = made;
        } else {
            Rasterise(text, made);
        }
        if (before) {
            shown = quad.textBefore.get();
            return before;
        }
    }
    if (const Texture* texture = text.Nearest(scale, m_frame)) return texture;
    if (quad.textBefore && newTextsEnd) {
        if (const Texture* before = Before(*quad.textBefore, scale)) {
            shown = quad.textBefore.get();
            return before;
        }
    }
    return nullptr;
}

const Texture* Textures::Before(const TextBlock& block, float scale) {
    const auto found = m_texts.find(&block);
    if (found == m_texts.end()) return nullptr;
    Settle(found->second, false);
    return found->second.Nearest(scale, m_frame);
}

void Textures::Settle(Text& text, bool isExact) {
    std::erase_if(text.textures, [](const Text::Shown& made) { return made.texture.slot.IsLost(); });
    if (text.ahead > 0 && (isExact || text.block->IsReady())) Rasterise(text, std::exchange(text.ahead, 0.0f));
}

void Textures::Rasterise(Text& text, float scale) {
    const Raster raster = text.block->Rasterise(scale);
    // What no label drew in this frame has been replaced.
    std::erase_if(text.textures, [&](const Text::Shown& shown) { return shown.lastFrame != m_frame; });
    text.textures.push_back({{m_textAtlas.Add(raster), scale, Vec2(raster.width, raster.height)}, m_frame});
    if (text.textures.back().texture.slot.IsLost()) text.textures.pop_back();
    ++m_rastersMade;
}

void Textures::Warm(const std::shared_ptr<const TextBlock>& text, float scale) {
    if (text && m_texts.emplace(text.get(), Text{text}).second) m_textsToWarm.emplace_back(text, scale);
}

void Textures::WarmTexts(Clock::time_point deadline) {
    while (!m_textsToWarm.empty() && Clock::now() < deadline) {
        const auto [block, scale] = m_textsToWarm.front();
        m_textsToWarm.pop_front();
        const auto text = m_texts.find(block.lock().get());
        if (text != m_texts.end() && text->second.textures.empty() && text->second.ahead == 0)
            Rasterise(text->second, scale);
    }
}

}  // namespace Desktop
