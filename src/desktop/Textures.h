#pragma once

#include <deque>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "desktop/Atlas.h"
#include "desktop/RasterQueue.h"
#include "engine/render/DrawList.h"

namespace Desktop {

/// How long a frame waits for what has not been rasterised yet.
enum class Patience {
    InPlay,    ///< a few milliseconds; another scale is drawn meanwhile, or nothing
    NewScene,  ///< a moment, so that the scene appears whole
    Unlimited  ///< until everything is there at its own scale
};

/// A sprite or a text at one scale.
struct Texture {
    Atlas::Slot slot;
    float scale = 0;  ///< device pixels to one of its own
    Engine::Vec2 pixels;
    Engine::Rect covers{{0, 0}, {1, 1}};  ///< the share of its canvas
    bool isOpaque = false;
    bool hasOpaqueMiddle = false;
};

/// Keeps the sprites and texts rasterised for the sizes at which they are shown. A size that only passes by,
/// as in a tween or a zoom, is drawn from the nearest that there is.
class Textures {
public:
    explicit Textures(SDL_Renderer* renderer);

    /// For each quad its texture, or null when it has none now. They last until the next call.
    const std::vector<const Texture*>& Prepare(const std::vector<Engine::Quad>& quads, Patience patience);
    /// For each quad of the last Prepare, the text whose picture its texture is: its own, or the one it showed before
    /// while its own is being made. Null for a quad of no text.
    const std::vector<const Engine::TextBlock*>& TextsShown() const { return m_textsShown; }
    /// Has a sprite rasterised at leisure, unless that has been done before.
    void Warm(const Engine::Sprite& sprite);
    /// The same, but before the others that are rasterised at leisure, in the order given.
    void WarmFirst(const std::vector<Engine::Sprite>& sprites);
    /// Has a text rasterised at `scale` in the spare time of the frames to come, unless it has been already. It is
    /// kept for as long as others hold it.
    void Warm(const std::shared_ptr<const Engine::TextBlock>& text, float scale);

    int RastersMade() const { return m_rastersMade; }
    std::size_t PageCount() const { return m_spriteAtlas.PageCount() + m_textAtlas.PageCount(); }

private:
    /// The scales that have been asked for in every frame of late.
    class Wishes {
    public:
        /// Whether `scale` has now been asked for long enough to be worth a raster.
        bool Renew(float scale, std::uint64_t frame);

    private:
        struct Wish {
            float scale;
            std::uint64_t first, last;
        };

        std::vector<Wish> m_wishes;
    };

    struct Picture {
        const Texture* Nearest(float scale) const;

        std::vector<Texture> textures;
        std::vector<float> ordered;  ///< the scales that are in the queue
        Wishes wishes;
        bool isBlank = false;
        bool isHurried = false;
    };

    /// A block may be shared by labels that are shown at different scales, so it keeps one texture for each scale
    /// that is in use. They stay where they are while others are added, for the frame holds them.
    struct Text {
        struct Shown {
            Texture texture;
            std::uint64_t lastFrame = 0;  ///< in which it was drawn
        };

        std::shared_ptr<const Engine::TextBlock> block;
        std::list<Shown> textures;
        Wishes wishes;
        float ahead = 0;  ///< the scale of the raster that is being made beside, if there is one

        /// Too coarse looks worse than too fine, as for pictures; the newest wins a tie. Null when it has none.
        const Texture* Nearest(float scale, std::uint64_t frame);
    };

    /// True when the frame should wait for the picture.
    bool Ask(const Engine::Sprite& sprite, Picture& picture, float scale, bool isExact);
    void Order(const Engine::Sprite& sprite, float scale, bool isUrgent);
    void Store(const RasterQueue::Job& job);
    /// A text that is new once the frame's time for new texts is spent is rasterised beside, and has no texture until
    /// that is done. `newTextsEnd` is null where every text is rasterised at once; it is set by the first new text.
    const Texture* PrepareText(const Engine::Quad& quad, bool isExact, Clock::time_point deadline,
                               std::optional<Clock::time_point>* newTextsEnd, const Engine::TextBlock*& shown);
    /// What a text that has just been replaced still has to show, taking its picture made beside if that is done.
    const Texture* Before(const Engine::TextBlock& block, float scale);
    /// Forgets its textures whose pages were let go, and takes its picture made beside once that is done, or at once
    /// when the frame is drawn exactly.
    void Settle(Text& text, bool isExact);
    void Rasterise(Text& text, float scale);
    void WarmTexts(Clock::time_point deadline);

    Atlas m_spriteAtlas, m_textAtlas;
    std::unordered_map<std::string, Picture> m_pictures;
    std::unordered_map<const Engine::TextBlock*, Text> m_texts;
    std::deque<std::pair<std::weak_ptr<const Engine::TextBlock>, float>> m_textsToWarm;  ///< with their scales
    std::vector<const Texture*> m_prepared;
    std::vector<const Engine::TextBlock*> m_textsShown;
    std::uint64_t m_frame = 0;
    int m_rastersMade = 0;
    RasterQueue m_queue;
};

}  // namespace Desktop
