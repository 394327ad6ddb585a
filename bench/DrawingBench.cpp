/*
 * Measures how long the engine takes to draw a frame into a hidden window, in two settings. A
 * Stage holds the runtime, window, renderer and camera, and its RunFrame takes one frame through
 * four timed parts: the step, building the draw list, drawing it and waiting for the driver. One
 * benchmark draws the same sprites again with plain SDL calls and reports the ratio, the other
 * fills the view with a park and reports the median and worst frame. RunFrame changes a label, so
 * AddLabels has to come first.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "Measures.h"
#include "desktop/HiddenWindow.h"
#include "desktop/Renderer.h"
#include "engine/animation/Figure.h"
#include "engine/camera/Camera.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/input/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layer.h"

using namespace Engine;

namespace {

// Half of the visible ground. 11.25 / 20 equals 540 / 960, the shape of kWindow, so a unit covers
// 24 pixels both ways.
constexpr Vec2 kHalfView{11.25f, 20};  ///< units
constexpr int kFrames = 300;

/// A game without a display, seen from above at the middle zoom.
class Stage {
public:
    Stage() {
        Screen::Resize(kWindow);
        Object& eye = Object::Create("Camera");
        eye.SetPosition({0, 50, 0});
        // Pitched by 90 degrees to look straight down, with the ground's z axis running up the
        // window.
        eye.SetRotation(Euler({90, 0, 0}));
        m_camera = &eye.AddComponent<Camera>();
        m_camera->m_lens.size = kHalfView.y;
    }

    static Object& AddAnywhere() {
        Object& object = Object::Create("Thing");
        object.SetPosition({Random::Float(-kHalfView.x, kHalfView.x), 0, Random::Float(-kHalfView.y, kHalfView.y)});
        return object;
    }

    static void AddGround(const char* picture, SpriteRenderer::Mode mode, Vec2 middle, Vec2 size, int order) {
        auto& ground = Object::Create("Ground").AddComponent<SpriteRenderer>();
        ground.GetObject().SetPosition({middle.x, 0, middle.y});
        ground.m_sprite = Sprite::Load(std::string("themes/meadow/") + picture);
        ground.m_mode = mode;
        ground.m_size = size;
        ground.m_sortingOrder = order;
    }

    // The pointers are kept for RunFrame, so the labels must live as long as frames are run.
    void AddLabels(int count) {
        for (int i = 0; i < count; ++i) {
            Object& object = AddAnywhere();
            Ui::Layer::AddWorld(object, {120, 40});
            auto& label = Ui::Element::Create(object, "Price").Stretch().GetObject().AddComponent<Ui::Label>();
            label.m_style.outlineWidth = 3;
            label.SetText(std::to_string(i * 37));
            m_labels.push_back(&label);
        }
    }

    /// One label changes in each frame.
    void RunFrame(Desktop::Patience patience = Desktop::Patience::InPlay) {
        ++m_frame;
        // The remainder walks round the labels: with 40 of them, frame 1 changes label 1 and frame
        // 40 label 0. The count must not be zero here.
        m_labels[m_frame % m_labels.size()]->SetText(std::to_string(m_frame));
        m_parts.step.push_back(MillisecondsOf([&] { m_runtime.Step(); }));
        DrawList list;
        m_parts.build.push_back(MillisecondsOf([&] { list = DrawList::Build(); }));
        m_parts.draw.push_back(MillisecondsOf([&] { m_renderer.Draw(list, patience); }));
        // Timed apart from Draw, so that draw_ms shows the calls and finish_ms the work the driver
        // had put off.
        m_parts.finish.push_back(MillisecondsOf([&] { Finish(); }));
    }

    /// The median of each part of the frames run so far: the game's thread, then the driver's drawing.
    void CountParts(benchmark::State& state) const {
        state.counters["step_ms"] = Median(m_parts.step);
        state.counters["build_ms"] = Median(m_parts.build);
        state.counters["draw_ms"] = Median(m_parts.draw);
        state.counters["finish_ms"] = Median(m_parts.finish);
    }

    void Finish() { FinishDrawing(Sdl()); }

    SDL_Renderer* Sdl() const { return m_renderer.Handle(); }
    Camera& GetCamera() const { return *m_camera; }

private:
    // Members are built in this order and destroyed in reverse: the runtime is there before the
    // constructor creates the camera, and the renderer goes before the window whose handle it
    // uses.
    Runtime m_runtime{{.assetsDir = DefaultAssetsDir()}};
    Desktop::HiddenWindow m_window{kWindow.x, kWindow.y};
    Desktop::Renderer m_renderer{m_window.Handle()};
    Camera* m_camera = nullptr;
    std::vector<Ui::Label*> m_labels;
    std::size_t m_frame = 0;
    struct {
        std::vector<double> step, build, draw, finish;
    } m_parts;
};

/// 600 moving sprites and 40 labels, against a bare SDL loop over the same sprites. The ratio should stay below 1.2.
void SpritesAgainstBareSdl(benchmark::State& state) {
    Stage stage;
    const Sprite sprite = Sprite::Load("figures/guest_0");
    std::vector<Object*> movers;
    for (int i = 0; i < 600; ++i) {
        movers.push_back(&Stage::AddAnywhere());
        movers.back()->AddComponent<SpriteRenderer>().m_sprite = sprite;
    }
    stage.AddLabels(40);
    // Run outside the measured loop, so that work only the first frame has to do stays out of
    // engine_ms.
    stage.RunFrame(Desktop::Patience::Unlimited);

    // Rasterised at the screen's scale, so the bare loop copies it pixel for pixel. SDL's blend
    // mode multiplies by alpha itself and therefore needs straight alpha.
    const Raster raster = Svg::RasteriseWhole(sprite, Screen::Scale()).raster.WithStraightAlpha();
    const Owned<SDL_Texture, SDL_DestroyTexture> texture(SDL_CreateTexture(
        stage.Sdl(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, raster.width, raster.height));
    SDL_UpdateTexture(texture.get(), nullptr, raster.pixels.data(), raster.width * int(sizeof(std::uint32_t)));
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    // The sprite's pivot counts up from its bottom edge and SDL counts down from the top: a height
    // of 3 with the pivot at 0.5 gives 2.5, which is then scaled to pixels.
    const Vec2 pivot = Vec2(sprite.Pivot().x, sprite.Size().y - sprite.Pivot().y) * Screen::Scale();

    std::vector<double> engine, bare;
    float degrees = 0;
    for (auto _ : state) {
        degrees += 1;
        engine.push_back(MillisecondsOf([&] {
            // A degree and 0.01 units a frame make a circle 3.6 units round, so the movers stay
            // close to where they began.
            const Quat turn = Euler({0, degrees, 0});
            for (Object* mover : movers) {
                mover->SetPosition(mover->Position() + turn * kForward * 0.01f);
                mover->SetRotation(turn);
            }
            stage.RunFrame();
        }));
        bare.push_back(MillisecondsOf([&] {
            SDL_RenderClear(stage.Sdl());
            for (const Object* mover : movers) {
                // Maps the ground to 0..1 across the window, with z turned over because SDL's y
                // runs down. The origin gives 0.5 and 0.5, thus pixel 270, 480, while z = 20 gives
                // 0, the top edge.
                const Vec2 share = (Vec2(mover->Position().x, -mover->Position().z) / kHalfView + 1.0f) / 2.0f;
                const Vec2 at = share * Vec2(kWindow) - pivot;
                const SDL_FRect place{at.x, at.y, float(raster.width), float(raster.height)};
                const SDL_FPoint centre{pivot.x, pivot.y};
                SDL_RenderCopyExF(stage.Sdl(), texture.get(), nullptr, &place, degrees, &centre, SDL_FLIP_NONE);
            }
            // The same wait that ends the engine's frame, so both sides pay for the driver's work.
            stage.Finish();
        }));
    }
    state.counters["engine_ms"] = Median(engine);
    state.counters["bare_ms"] = Median(bare);
    // The engine's side also includes moving the sprites and updating the labels, which the bare
    // loop does not do.
    state.counters["ratio"] = Median(engine) / Median(bare);
    stage.CountParts(state);
}

/// Some 700 sprites over ground, paths and water. New figures keep appearing, and the camera keeps zooming.
void CrowdedPark(benchmark::State& state) {
    using enum SpriteRenderer::Mode;
    Stage stage;
    Stage::AddGround("ground", Tiled, {}, {200, 200}, -9);
    // The water reaches from z = -46 to -14, and the shore, from -17 to -11, covers its edge.
    Stage::AddGround("water", Tiled, {0, -30}, {200, 32}, -8);
    Stage::AddGround("shore", Tiled, {0, -14}, {200, 6}, -7);
    for (const float z : {-6.0f, 14.0f}) {
        // 0.6 larger than the fill laid over it, which leaves a border of 0.3 on each side.
        Stage::AddGround("path_edge", Sliced, {0, z}, {20.6f, 4.6f}, -6);
        Stage::AddGround("path_fill", Sliced, {0, z}, {20, 4}, -5);
    }
    Stage::AddGround("pen_floor", Sliced, {0, 4}, {20, 13}, -5);
    const auto add = [](const std::string& picture) { BuildFigure(Stage::AddAnywhere(), Sprite::Load(picture), 0); };
    for (int i = 0; i < 45; ++i) add(fmt::format("figures/guest_{}", i % 10));
    for (int i = 0; i < 15; ++i) add(fmt::format("themes/meadow/tree_{}", i % 3));
    for (int i = 0; i < 200; ++i) add(i % 2 ? "items/coin" : "items/plant");
    stage.AddLabels(40);
    state.counters["first_ms"] = MillisecondsOf([&] { stage.RunFrame(Desktop::Patience::NewScene); });

    // Pictures the park above does not use. Six of them, one every 50 frames, fill the 300 frames
    // exactly once.
    const std::array newcomers{"dinos/triceratops", "dinos/tyrannosaurus", "dinos/stegosaurus",
                               "park/windmill_3",   "park/ship_3",         "dinos/brachiosaurus"};
    std::vector<double> frames;
    for (auto _ : state) {
        constexpr std::size_t kBetweenNewcomers = 50;
        const std::size_t frame = frames.size();
        frames.push_back(MillisecondsOf([&] {
            if (frame % kBetweenNewcomers == 0) add(newcomers[frame / kBetweenNewcomers % newcomers.size()]);
            // Swings the half height between 16 and 24. A full swing takes about 251 frames, so a
            // run meets both ends.
            stage.GetCamera().m_lens.size = kHalfView.y + 4 * std::sin(float(frame) / 40);
            stage.RunFrame();
        }));
    }
    state.counters["quads"] = double(DrawList::Build().quads.size());
    state.counters["median_ms"] = Median(frames);
    state.counters["worst_ms"] = std::ranges::max(frames);
    stage.CountParts(state);
}

// A fixed count keeps runs comparable, as what a frame shows depends on its number. Real time also
// counts waiting, which CPU time would leave out.
BENCHMARK(SpritesAgainstBareSdl)->Iterations(kFrames)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(CrowdedPark)->Iterations(kFrames)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
