#pragma once

#include "desktop/Batches.h"
#include "desktop/HeapReserve.h"
#include "desktop/Textures.h"
#include "engine/render/Patches.h"

namespace Desktop {

/// Draws the engine's draw lists into a window, in as few calls as their order allows.
class Renderer {
public:
    /// Throws a FatalError when nothing can draw there.
    explicit Renderer(SDL_Window* window);

    /// The target must be as large as Engine::Screen says.
    void Draw(const Engine::DrawList& list, Patience patience);
    /// Has the scene's pictures rasterised ahead of their use, the hidden ones and those out of view, then does
    /// what WarmNew does: those of the interface that is shown first, then the world's, nearest the camera first,
    /// then those of the templates, then the rest. It walks every object: for a new scene. The texts of hidden panels
    /// are laid out too, and rasterised in the spare time of the frames that follow, so that a panel's first opening
    /// only draws them.
    void WarmScene();
    /// Has rasterised ahead the pictures of the templates made since the last call, and the pictures read since
    /// then, which code may yet hand to an object; and before all of these, those that the game has asked for
    /// first (Engine::Warming). Cheap when there are none.
    void WarmNew();

    SDL_Renderer* Handle() const { return m_renderer.get(); }
    const Textures& Rasters() const { return m_textures; }

private:
    /// What the triangles of one call share.
    struct State {
        SDL_Texture* texture = nullptr;
        bool blends = true;
        Engine::Rect clip;  ///< all zero for none

        bool operator==(const State&) const = default;
    };

    void CompileShaders();
    /// A text's quad comes with its rectangle on the ink.
    void Add(const Engine::Quad& quad, const Texture* texture);
    /// The quad's plane in device pixels from the top-left corner.
    Engine::ScreenPlane OnDevice(const Engine::Quad& quad, const Texture* texture) const;
    SDL_Color ColorOf(Engine::Color tint) const;
    /// One call.
    void Draw(const State& state, const std::vector<SDL_Vertex>& vertices);

    HeapReserve m_heap;
    Engine::Owned<SDL_Renderer, SDL_DestroyRenderer> m_renderer;
    Textures m_textures;
    SDL_BlendMode m_blend = PremultipliedBlend();
    float m_scale = 1;   ///< device pixels to one of the screen's
    float m_height = 0;  ///< device pixels
    Batches<State> m_batches{
        [this](const State& state, const std::vector<SDL_Vertex>& vertices) { Draw(state, vertices); }};
    std::vector<Engine::Patch> m_patches;
    std::size_t m_templatesWarmed = 0, m_picturesWarmed = 0;
};

}  // namespace Desktop
