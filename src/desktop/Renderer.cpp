#include "desktop/Renderer.h"

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/localization/Localization.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Warming.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

using namespace Engine;

namespace Desktop {
namespace {

/// Device pixels. For less, leaving out the blending does not pay for a call of its own.
constexpr float kAreaWorthACall = 100 * 100;
/// Device pixels by which a text may be resized to lie on whole pixels.
constexpr float kSnapReach = 1;

SDL_Renderer* CreateRenderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) throw FatalError(fmt::format("the window cannot be drawn in: {}", SDL_GetError()));
    return renderer;
}

Vec2 ToVec2(SDL_FPoint point) {
    return {point.x, point.y};
}

Uint8 ToByte(float channel) {
    return Uint8(Clamp01(channel) * 255 + 0.5f);
}

/// The pictures below objects, found in the order of the hierarchy: the world's apart from the interface's, which is
/// wanted later.
struct Found {
    struct Placed {
        Sprite sprite;
        Vec3 at;
    };

    void Below(const Object& object, Textures& textures, bool withTexts) {
        if (const auto* renderer = object.GetComponent<SpriteRenderer>()) {
            world.push_back({renderer->m_sprite, object.Position()});
        } else if (const auto* image = object.GetComponent<Ui::Image>()) {
            (object.IsActive() ? interface : hiddenInterface).push_back(image->m_sprite);
        } else if (const auto* label = object.GetComponent<Ui::Label>(); withTexts && label && !label->Text().empty()) {
            // Laid out now for the box it has, and drawn at the screen's own scale, as an opened panel shows it.
            textures.Warm(label->Block(), Screen::Scale());
        }
        for (const Object* child : object.Children()) Below(*child, textures, withTexts);
    }

    /// What the camera looks at comes into view first, and what lies further on as the camera moves there.
    void NearestFirst() {
        const Camera* camera = Camera::Main();
        if (!camera) return;
        const std::optional<Rect> ground = camera->VisibleGround();
        const Vec3 eye = camera->GetObject().Position();
        const Vec2 middle = ground ? ground->Center() : Vec2(eye.x, eye.z);
        const auto distance = [&](const Placed& placed) {
            return glm::distance(Vec2(placed.at.x, placed.at.z), middle);
        };
        std::ranges::stable_sort(world, {}, distance);
    }

    std::vector<Sprite> All() const {
        std::vector<Sprite> all;
        for (const Placed& placed : world) all.push_back(placed.sprite);
        all.insert(all.end(), interface.begin(), interface.end());
        all.insert(all.end(), hiddenInterface.begin(), hiddenInterface.end());
        return all;
    }

    std::vector<Placed> world;
    std::vector<Sprite> interface, hiddenInterface;
};

/// What is made in play, from a hired worker to a panel, would otherwise wait for its pictures when it appears.
Found FindInTemplates(std::size_t& templatesWarmed, Textures& textures) {
    Found found;
    for (; templatesWarmed < Template::CountMade(); ++templatesWarmed) {
        if (const Template made = Template::Made(templatesWarmed)) found.Below(made.Prototype(), textures, false);
    }
    return found;
}

/// A text that is first shown in play, in a panel made then or as words that change, would otherwise load its fonts
/// at the sizes its style allows in the frame that shows it.
void PrepareTextSizes(const Object& object) {
    if (const auto* label = object.GetComponent<Ui::Label>())
        TextBlock::PrepareSizes(label->m_style, Localization::CurrentLanguage());
    for (const Object* child : object.Children()) PrepareTextSizes(*child);
}

}  // namespace

Renderer::Renderer(SDL_Window* window) : m_renderer(CreateRenderer(window)), m_textures(Handle()) {
    if (SDL_SetRenderDrawBlendMode(Handle(), m_blend) != 0) m_blend = SDL_BLENDMODE_BLEND;
    CompileShaders();
}

/// A driver compiles a shader when it is first used, which would otherwise be in the middle of play.
void Renderer::CompileShaders() {
    Atlas atlas(Handle(), 4, 1);
    const Atlas::Slot slot = atlas.Add({1, 1, {0}});
    if (slot.IsLost()) return;
    for (const State& state : {State{slot.Use(), true}, State{slot.Use(), false}, State{nullptr, true}}) {
        m_batches.Add(state, {{0, 0}, {4, 4}}, {{{0, 0}}, {{4, 0}}, {{0, 4}}});
    }
    m_batches.Flush();
    SDL_RenderFlush(Handle());
}

void Renderer::Draw(const DrawList& list, Patience patience) {
    m_heap.Keep();
    const std::vector<const Texture*>& textures = m_textures.Prepare(list.quads, patience);
    const std::vector<const TextBlock*>& texts = m_textures.TextsShown();
    m_scale = Screen::Scale();
    m_height = std::round(Screen::Size().y * m_scale);

    const SDL_Color background = ColorOf(list.background.WithAlpha(1));
    SDL_SetRenderDrawColor(Handle(), background.r, background.g, background.b, background.a);
    SDL_RenderClear(Handle());
    for (std::size_t i = 0; i < list.quads.size(); ++i) {
        const Quad& quad = list.quads[i];
        if (quad.text && textures[i]) {
            Quad inked = quad;
            const Rect ink = texts[i]->InkBounds();
            inked.rect = {quad.rect.min + ink.min, quad.rect.min + ink.max};
            Add(inked, textures[i]);
        } else if (textures[i] || !(quad.sprite || quad.text)) {
            Add(quad, textures[i]);
        }
    }
    m_batches.Flush();
}

void Renderer::WarmScene() {
    Found scene;
    for (const Object* root : Scenes::Roots()) scene.Below(*root, m_textures, true);
    // What is shown of the interface but not in sight, which is little, such as a bar's fill while it is empty, then
    // the world, then what is made in play, for it appears where the camera already is, and last the hidden interface.
    for (const Sprite& sprite : scene.interface) m_textures.Warm(sprite);
    scene.NearestFirst();
    for (const Found::Placed& placed : scene.world) m_textures.Warm(placed.sprite);
    Found made = FindInTemplates(m_templatesWarmed, m_textures);
    for (const Found::Placed& placed : made.world) m_textures.Warm(placed.sprite);
    for (const Sprite& sprite : scene.hiddenInterface) m_textures.Warm(sprite);
    for (const Sprite& sprite : made.All()) m_textures.Warm(sprite);
    WarmNew();
    // While the pictures are made beside.
    for (const Object* root : Scenes::Roots()) PrepareTextSizes(*root);
    for (std::size_t i = 0; i < Template::CountMade(); ++i) {
        if (const Template made = Template::Made(i)) PrepareTextSizes(made.Prototype());
    }
}

void Renderer::WarmNew() {
    for (const Sprite& sprite : FindInTemplates(m_templatesWarmed, m_textures).All()) m_textures.Warm(sprite);
    // A picture that code keeps aside, such as a button's look when it is disabled, would wait too. A figure is
    // shown in its parts, which are read too.
    for (; m_picturesWarmed < Sprite::CountRead(); ++m_picturesWarmed) {
        if (const Sprite read = Sprite::Read(m_picturesWarmed); read.Parts().empty()) m_textures.Warm(read);
    }
    Found first;
    for (const Ref<const Object>& object : Warming::TakeFirst()) first.Below(*object, m_textures, false);
    if (const std::vector<Sprite> sprites = first.All(); !sprites.empty()) m_textures.WarmFirst(sprites);
}

void Renderer::Add(const Quad& quad, const Texture* texture) {
    static const Texture kPlain;
    const Texture& source = texture ? *texture : kPlain;
    SDL_Texture* page = texture ? texture->slot.Use() : nullptr;
    const ScreenPlane plane = OnDevice(quad, texture);
    const float unitArea = std::abs(plane.right.x * plane.up.y - plane.right.y * plane.up.x);
    const SDL_Color color = ColorOf(quad.tint);

    CutIntoPatches(quad, source.covers, m_patches);
    for (const Patch& patch : m_patches) {
        const Vec2 size = (quad.mode == Quad::Mode::Tiled ? quad.rect : patch.place).Size();
        const bool isOpaque = color.a == 255 && (source.isOpaque || (patch.isMiddle && source.hasOpaqueMiddle));
        const State state{page, !isOpaque || size.x * size.y * unitArea < kAreaWorthACall, quad.clip.value_or(Rect())};

        const auto corner = [&](Vec2 Rect::*x, Vec2 Rect::*y) {
            const Vec2 at = plane.ToScreen({(patch.place.*x).x, (patch.place.*y).y});
            const Vec2 uv = source.slot.Locate({(patch.share.*x).x, (patch.share.*y).y});
            return SDL_Vertex{{at.x, at.y}, color, {uv.x, uv.y}};
        };
        const SDL_Vertex low = corner(&Rect::min, &Rect::min), high = corner(&Rect::max, &Rect::max);
        const SDL_Vertex right = corner(&Rect::max, &Rect::min), left = corner(&Rect::min, &Rect::max);
        Rect box{ToVec2(low.position), ToVec2(low.position)};
        for (const SDL_Vertex& vertex : {high, right, left}) {
            box.min = glm::min(box.min, ToVec2(vertex.position));
            box.max = glm::max(box.max, ToVec2(vertex.position));
        }
        m_batches.Add(state, box, {low, right, high, low, high, left});
    }
}

ScreenPlane Renderer::OnDevice(const Quad& quad, const Texture* texture) const {
    const Vec2 flip(m_scale, -m_scale);
    ScreenPlane plane{quad.plane.origin * flip + Vec2(0, m_height), quad.plane.right * flip, quad.plane.up * flip};
    if (!quad.text) return plane;

    // Upright text that is shown at its raster's size is laid on whole pixels, which keeps it crisp.
    const Vec2 size = quad.rect.Size();
    const Vec2 across(texture->pixels.x, 0), upward(0, -texture->pixels.y);
    if (glm::distance(plane.right * size.x, across) > kSnapReach) return plane;
    if (glm::distance(plane.up * size.y, upward) > kSnapReach) return plane;
    ScreenPlane snapped{{}, across / size.x, upward / size.y};
    snapped.origin = glm::round(plane.ToScreen(quad.rect.min)) - snapped.ToScreen(quad.rect.min);
    return snapped;
}

SDL_Color Renderer::ColorOf(Color tint) const {
    const float weight = m_blend == SDL_BLENDMODE_BLEND ? 1 : Clamp01(tint.a);
    return {ToByte(tint.r * weight), ToByte(tint.g * weight), ToByte(tint.b * weight), ToByte(tint.a)};
}

void Renderer::Draw(const State& state, const std::vector<SDL_Vertex>& vertices) {
    const bool isClipped = state.clip != Rect();
    if (isClipped) {
        const glm::ivec2 low(glm::round(state.clip.min * m_scale)), high(glm::round(state.clip.max * m_scale));
        const SDL_Rect clip{low.x, int(m_height) - high.y, std::max(high.x - low.x, 0), std::max(high.y - low.y, 0)};
        SDL_RenderSetClipRect(Handle(), &clip);
    }
    const SDL_BlendMode blend = state.blends ? m_blend : SDL_BLENDMODE_NONE;
    if (state.texture) {
        SDL_SetTextureBlendMode(state.texture, blend);
    } else {
        SDL_SetRenderDrawBlendMode(Handle(), blend);
    }
    SDL_RenderGeometry(Handle(), state.texture, vertices.data(), int(vertices.size()), nullptr, 0);
    if (isClipped) SDL_RenderSetClipRect(Handle(), nullptr);
}

}  // namespace Desktop
