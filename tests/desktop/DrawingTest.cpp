/*
 * Checks what the desktop draws and how often it rasterises for it. DrawingTest puts small SVG
 * pictures in as assets and reads pixels back from a hidden window or a screenshot. TexturesTest
 * goes one level down and calls Textures::Prepare itself, one call for each frame it plays, then
 * looks at the textures it returns and at the counts of rasters and pages. The Patience passed
 * along tells how long a frame may wait for a picture, so the tests that need work done beside the
 * frame repeat frames until it arrives or a deadline passes.
 */
#include <map>
#include <set>

#include "desktop/HiddenWindow.h"
#include "desktop/Renderer.h"
#include "desktop/Screenshots.h"
#include "engine/camera/Camera.h"
#include "engine/input/Screen.h"
#include "engine/render/InkMeasures.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Warming.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layer.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Desktop;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Testing::Near;

namespace {

// The drawing is 50 by 50, like the rect that QuadOf gives its quads, so a picture fills its quad
// without being stretched.
std::string SquareSvg(std::string_view contents) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="50" viewBox="0 0 50 50">{}</svg>)",
                       contents);
}

class DrawingTest : public Testing::EngineTest {
protected:
    DrawingTest() {
        // The tile is one flat colour to its very edge, the disc leaves a transparent border, the
        // flag is red in its upper half only, and the last has no svg element at its root, so it
        // can't be rasterised.
        OverrideAsset("art/test/tile.svg", SquareSvg(R"(<rect width="50" height="50" fill="#408020"/>)"));
        OverrideAsset("art/test/disc.svg", SquareSvg(R"(<circle cx="25" cy="25" r="20" fill="#fff"/>)"));
        OverrideAsset("art/test/flag.svg", SquareSvg(R"(<rect width="50" height="25" fill="#f00"/>)"));
        OverrideAsset("art/test/broken.svg", R"(<picture width="50" height="50"/>)");
        Screen::Resize({360, 640});
    }

    // The quad starts at (100, 100) and is 50 * scale units a side. At scale 1 its middle is at
    // (125, 125), which is where the warming test reads a pixel.
    static Quad QuadOf(const char* picture, float scale = 1) {
        return {
            .plane = {{100, 100}, {scale, 0}, {0, scale}}, .rect = {{0, 0}, {50, 50}}, .sprite = Sprite::Load(picture)};
    }

    /// Every colour in the frame, without its alpha.
    static std::set<std::uint32_t> ColorsOf(const DrawList& list) {
        // The window has the size given to Screen::Resize in the constructor, so a frame fills it
        // and the 360 * 640 pixels read back are the whole of it.
        const HiddenWindow window(360, 640);
        Renderer renderer(window.Handle());
        renderer.Draw(list, Patience::Unlimited);
        std::vector<std::uint32_t> pixels(360 * 640);
        SDL_RenderReadPixels(renderer.Handle(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 360 * 4);
        for (std::uint32_t& pixel : pixels) pixel &= 0xffffff;
        return {pixels.begin(), pixels.end()};
    }
};

// The red flag is drawn first and the tiled ground over it, so a gap between tiles would let red
// or the background through. The uneven scale and offsets put tile edges between whole pixels,
// where a seam would show. One single colour may be left in the frame.
TEST_F(DrawingTest, TilesMeetWithoutASeamAndEdgesHaveNoDarkFringe) {
    Quad ground = QuadOf("test/tile", 1.137f);
    ground.mode = Quad::Mode::Tiled;
    ground.rect = {{-3000.3f, -3000.7f}, {3000, 3000}};
    EXPECT_THAT(ColorsOf({.quads = {QuadOf("test/flag", 1.137f), ground}}), ElementsAre(0x408020));

    Quad disc = QuadOf("test/disc");
    disc.plane = {{300, 300}, {2.3f, 1.1f}, {-1.1f, 2.3f}};
    // The set is sorted, so its first colour is the lowest, which among greys is the darkest. A
    // white disc blended with black at its turned, half covered edge would fall below the limit.
    EXPECT_GE(*ColorsOf({.background = Color(), .quads = {disc}}).begin(), 0xfdfdfdu);
}

// Parts are placed from the bottom left, with y upwards, and the expected points below are in the
// same units.
TEST_F(DrawingTest, AScreenshotShowsTintsClipsAndTextTheRightWayUp) {
    Object& layer = Ui::Layer::AddOverlay(Object::Create("Layer")).GetObject();
    const auto place = [](Object& parent, Vec2 at, Vec2 size) -> Object& {
        return Ui::Element::Create(parent, "Part").Place(Ui::Anchor::kBottomLeft, at, size).GetObject();
    };
    place(layer, {0, 0}, {200, 200}).AddComponent<Ui::Image>().m_sprite = Sprite::Load("test/flag");
    // Half transparent blue over the right half of the flag: on red it has to give (127, 0, 127),
    // as the point (150, 150) checks.
    place(layer, {100, 0}, {100, 200}).AddComponent<Ui::Image>().m_color = {0, 0, 1, 0.5f};
    Object& clip = place(layer, {400, 0}, {100, 100});
    clip.AddComponent<Ui::Clip>();
    // Three times as wide and high as the clip around it. Green may be found at (450, 50), but not
    // above the clip at (450, 150) nor to its right at (550, 50).
    place(clip, {0, 0}, {300, 300}).AddComponent<Ui::Image>().m_color = {0, 1, 0, 1};
    auto& label = place(layer, {0, 800}, {400, 400}).AddComponent<Ui::Label>();
    label.m_style.size = 300;
    label.SetText("I");
    place(layer, {0, 400}, {50, 50}).AddComponent<Ui::Image>().m_sprite = Sprite::Load("test/broken");

    Screenshots screenshots;
    const Raster picture = screenshots.Take();
    const std::pair<Vec2, Vec3> expected[] = {
        {{50, 150}, {255, 0, 0}}, {{50, 50}, {0, 0, 0}},  {{150, 150}, {127, 0, 127}},    {{450, 50}, {0, 255, 0}},
        {{450, 150}, {0, 0, 0}},  {{550, 50}, {0, 0, 0}}, {{200, 1000}, {255, 255, 255}}, {{25, 425}, {0, 0, 0}},
    };
    for (const auto& [at, color] : expected) {
        // Two units make one pixel, and rows count from the top, so y is turned over: (50, 150) is
        // read at column 25, 75 rows up from the bottom. There the flag is red, while (50, 50)
        // lies in its empty lower half. A picture drawn upside down would swap the two.
        const std::uint32_t pixel = picture.At(int(at.x / 2), picture.height - int(at.y / 2));
        EXPECT_THAT(Vec3(pixel >> 16 & 0xff, pixel >> 8 & 0xff, pixel & 0xff), Near(color, 3)) << at.x << ", " << at.y;
    }

    const Testing::TempFolder folder;
    screenshots.Write(folder.Path() / "frame.png");
    // A PNG file begins with one byte that is no letter, followed by these three.
    EXPECT_EQ(Testing::ReadFile(folder.Path() / "frame.png").substr(1, 3), "PNG");
    EXPECT_THROW(screenshots.Write(folder.Path() / "absent" / "frame.png"), std::runtime_error);
    // The broken picture leaves its place black, as the point (25, 425) checks, and is reported in
    // a single error.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("test/broken")));
}

// The sprite is held by a local variable and belongs to no object in the scene. Empty frames are
// drawn until its raster is made, so the work can't have been set off by showing it.
TEST_F(DrawingTest, APictureThatCodeKeepsAsideIsRasterisedBeforeItIsShownAndThatIsTheOneDrawnAndMeasured) {
    const HiddenWindow window(360, 640);
    Renderer renderer(window.Handle());
    const Sprite aside = Sprite::Load("test/disc");
    renderer.WarmNew();
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(5);
    while (renderer.Rasters().RastersMade() == 0 && Clock::now() < deadline) renderer.Draw({}, Patience::InPlay);
    ASSERT_EQ(renderer.Rasters().RastersMade(), 1);
    EXPECT_TRUE(GetSystem<InkMeasures>().Knows("test/disc")) << "the sorter would rasterise it again";

    // The count has to stay at 1: the quad is drawn from the raster made ahead, and no second one
    // is made for it.
    renderer.Draw({.background = Color(), .quads = {QuadOf("test/disc")}}, Patience::InPlay);
    EXPECT_EQ(renderer.Rasters().RastersMade(), 1);
    std::uint32_t middle = 0;
    // The middle of the quad, at (125, 125) units, in pixels. SDL counts rows from the top, hence
    // the subtraction from 640.
    const SDL_Rect spot{int(125 * Screen::Scale()), int(640 - 125 * Screen::Scale()), 1, 1};
    SDL_RenderReadPixels(renderer.Handle(), &spot, SDL_PIXELFORMAT_ARGB8888, &middle, sizeof middle);
    EXPECT_EQ(middle & 0xffffff, 0xffffffu);
}

// Sets up three kinds of pictures: sixteen far from the camera, one near it and one that is
// inactive and far away but asked for. It then notes how many far ones were done when each of the
// other two became known. Creating the far ones first means that plain hierarchy order would fail.
TEST_F(DrawingTest, WarmingTakesWhatIsAskedForFirstThenWhatIsNearTheCameraThenWhatIsFar) {
    Object& eye = Object::Create("Camera");
    eye.SetPosition({0, 30, 0});
    // Turned to look straight down, so distance along x is distance from the middle of the view.
    eye.SetRotation(Euler({90, 0, 0}));
    eye.AddComponent<Camera>().m_lens.size = 20;
    const auto add = [](const std::string& picture, float x) -> Object& {
        Object& object = Object::Create("Thing");
        object.SetPosition({x, 0, 0});
        object.AddComponent<SpriteRenderer>().m_sprite = Sprite::Load(picture);
        return object;
    };
    // Rich pictures, which take a while each, in the hierarchy before what is near.
    std::vector<std::string> far;
    for (const char* mood : {"money", "satisfaction", "starving", "poop"}) {
        for (const char* kind : {"ankylosaurus", "brachiosaurus", "pachycephalosaurus", "parasaurolophus"}) {
            far.push_back(fmt::format("UI/Guide/{}_{}", mood, kind));
            // The list has already grown by one here, so the things stand at x = 101 to 116, well
            // away from the coin at 2.
            add(far.back(), 100 + float(far.size()));
        }
    }
    add("items/coin", 2);
    Object& hidden = add("items/plant", 300);
    // Inactive and at x = 300, the plant has only the request below to bring it forward.
    hidden.SetActive(false);
    Warming::First(hidden);

    const HiddenWindow window(360, 640);
    Renderer renderer(window.Handle());
    renderer.WarmScene();
    const InkMeasures& ink = GetSystem<InkMeasures>();
    const auto farDone = [&] {
        return std::ranges::count_if(far, [&](const std::string& path) { return ink.Knows(path); });
    };
    std::map<std::string, std::ptrdiff_t> farDoneBefore;
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(30);
    // Ends once both names are in the map. As emplace leaves an existing entry alone, each keeps
    // the count from the first frame in which its picture was known.
    while (farDoneBefore.size() < 2 && Clock::now() < deadline) {
        renderer.Draw({}, Patience::InPlay);
        for (const char* near : {"items/plant", "items/coin"}) {
            if (ink.Knows(near)) farDoneBefore.emplace(near, farDone());
        }
    }
    // Two work ahead at once, so on a busy machine a far picture or two may be started before what is asked for,
    // and one more may end before a frame takes what is done.
    EXPECT_LE(farDoneBefore["items/plant"], 3);
    EXPECT_LE(farDoneBefore["items/coin"], 3);
}

class TexturesTest : public DrawingTest {
protected:
    // Each call makes a new TextBlock, even for a number used before, so a test that wants the
    // same label again has to keep the quad.
    static Quad LabelOf(int number) {
        Quad quad{.plane = {{}, {1, 0}, {0, 1}}};
        quad.text = std::make_shared<TextBlock>(std::to_string(number), TextStyle{.size = 400},
                                                Vec2(TextBlock::kUnbounded), Localization::CurrentLanguage());
        quad.rect = {{0, 0}, quad.text->Size()};  // the box it is set in
        return quad;
    }

    // Stands for one frame that shows this quad alone. The result is null while there is nothing
    // to draw it with.
    const Texture* Show(const Quad& quad, Patience patience = Patience::InPlay) {
        return m_textures.Prepare({quad}, patience).front();
    }

    HiddenWindow m_window{16, 16};
    Renderer m_renderer{m_window.Handle()};
    // Declared after the renderer whose handle it takes, so it is built later and destroyed
    // earlier; the same holds for the renderer and its window.
    Textures m_textures{m_renderer.Handle()};
};

// The disc grows by 15% a frame from 0.05 to nearly 3, and throughout must be drawn from the one
// raster made at the start, which has the scale of a quad of scale 1 and not of 0.05. Only when it
// stays at 4 does a sharper raster follow, which makes two in all.
TEST_F(TexturesTest, APopInIsRasterisedOnceAndASizeThatStaysGetsItsOwnRaster) {
    ASSERT_TRUE(Show(QuadOf("test/disc", 0.05f), Patience::NewScene));
    for (float scale = 0.05f; scale < 3; scale *= 1.15f) {
        const Texture* texture = Show(QuadOf("test/disc", scale));
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->scale, Screen::Scale());
    }

    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(20);
    while (Show(QuadOf("test/disc", 4))->scale < 4 * Screen::Scale() && Clock::now() < deadline)
        std::this_thread::yield();
    EXPECT_EQ(m_textures.RastersMade(), 2);
}

TEST_F(TexturesTest, ANewSceneMakesRoomForItsPicturesAtOnceWhateverTheLastOneLeft) {
    for (int scene = 0; scene < 2; ++scene) {
        Show(QuadOf("test/flag", float(1 + scene)), Patience::NewScene);
        const std::size_t pages = m_textures.PageCount();
        // More than a thousand pixels a side, so one to a page, and at a new size in each scene.
        const float large = float(30 - 6 * scene) / Screen::Scale();
        // Whatever the screen's scale, the sides come to 50 * 30 = 1500 pixels in the first scene
        // and 50 * 24 = 1200 in the second. Since the page count may not change here, the NewScene
        // frame before must already have made the room.
        for (const char* picture : {"test/tile", "test/disc"}) Show(QuadOf(picture, large), Patience::Unlimited);
        EXPECT_EQ(m_textures.PageCount(), pages) << "scene " << scene;
    }
}

TEST_F(TexturesTest, ALabelIsRasterisedAgainOnlyOnceItsSizeRests) {
    Quad quad = LabelOf(7);
    for (int frame = 0; frame < 240; ++frame) {
        // Swings between 1.01 and 1.09 and never rests, so the first raster, made at 1.05, has to
        // serve all 240 frames.
        const float scale = 1.05f + 0.04f * std::sin(float(frame) / 20);
        quad.plane = {{}, {scale, 0}, {0, scale}};
        Show(quad, Patience::NewScene);
    }
    EXPECT_EQ(m_textures.RastersMade(), 1);
    // The quad keeps the scale of the last frame above, about 1.03, and now stays there, which
    // earns it a raster of its own.
    for (int frame = 0; frame < 30; ++frame) Show(quad, Patience::NewScene);
    EXPECT_EQ(m_textures.RastersMade(), 2);
}

TEST_F(TexturesTest, AWarmedLabelIsReadyWhenFirstShownAndAChangedOneIsDrawnAnew) {
    const Quad warmed = LabelOf(1);
    m_textures.Warm(warmed.text, Screen::Scale());
    m_textures.Warm(LabelOf(2).text, Screen::Scale());  // dropped before there was time for it
    m_textures.Warm(warmed.text, Screen::Scale());
    // Nothing is shown in these frames, so whatever is rasterised was asked for through Warm. One
    // raster means that the repeated request added none and the dropped label was left out.
    for (int frame = 0; frame < 3; ++frame) m_textures.Prepare({}, Patience::InPlay);
    EXPECT_EQ(m_textures.RastersMade(), 1);

    const Texture* shown = Show(warmed);
    ASSERT_TRUE(shown);
    EXPECT_EQ(m_textures.RastersMade(), 1);
    const Vec2 pixels = shown->pixels;
    // A label that changes makes a new block, which is drawn as it reads now.
    const Texture* changed = Show(LabelOf(1000));
    ASSERT_TRUE(changed);
    EXPECT_EQ(m_textures.RastersMade(), 2);
    // Four digits against one, so a texture still showing the old label would be too narrow.
    EXPECT_GT(changed->pixels.x, 2 * pixels.x);
}

TEST_F(TexturesTest, NewWordsAreShownAsTheOldOnesUntilTheirPictureIsDone) {
    const Quad old = LabelOf(7);
    const Texture* const first = Show(old);
    ASSERT_TRUE(first);
    const TextStyle style{.size = 400, .outlineWidth = 12};
    // Shaped here, so that its picture alone is made beside, and held back until the old picture has been shown.
    const auto shaped = TextBlock::Shared("888", style, Vec2(TextBlock::kUnbounded), Localization::CurrentLanguage());
    Quad changed = old;
    changed.rect = {{0, 0}, shaped->Size()};
    // Names the block whose picture stands in until that of the new text is done.
    changed.textBefore = old.text;
    {
        // Lasts to the end of this block. Without it the new picture could be finished before the
        // checks that expect the old one.
        const auto held = TextBlock::HoldPictures();
        changed.text = TextBlock::SharedAhead("888", style, Vec2(TextBlock::kUnbounded),
                                              Localization::CurrentLanguage(), Screen::Scale());
        // The same words, style and language give the block that was shaped above, so only the
        // picture is left to make.
        ASSERT_EQ(changed.text, shaped);
        EXPECT_EQ(Show(changed), first);
        EXPECT_EQ(m_textures.TextsShown().front(), old.text.get()) << "the old picture is placed by its own ink";
        EXPECT_EQ(Show(changed), first) << "and it stays while the new one is being made";
    }
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(20);
    while (Show(changed) == first && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const Texture* const now = Show(changed);
    ASSERT_TRUE(now);
    EXPECT_GT(now->pixels.x, 2 * first->pixels.x);
    EXPECT_EQ(m_textures.TextsShown().front(), changed.text.get());
    EXPECT_EQ(m_textures.RastersMade(), 2);

    // Drawn exactly, as for a screenshot, the new words are waited for.
    Quad again = changed;
    again.text = TextBlock::SharedAhead("999", style, Vec2(TextBlock::kUnbounded), Localization::CurrentLanguage(),
                                        Screen::Scale());
    again.textBefore = changed.text;
    // With Unlimited patience this one call must return the new words' picture; there is no loop
    // to wait for it and `textBefore` must not be used.
    Show(again, Patience::Unlimited);
    EXPECT_EQ(m_textures.TextsShown().front(), again.text.get());
}

TEST_F(TexturesTest, ManyLabelsNewInPlayAreAllDrawnSoonAndEachIsRasterisedOnce) {
    // Large, so that they take longer together than a frame may give them; some are being shaped and rasterised beside.
    std::vector<Quad> labels;
    for (int number = 100; number < 140; ++number) labels.push_back(LabelOf(number));
    for (int number = 140; number < 160; ++number) {
        // A copy of the first label for the sake of its plane; text and rect are replaced below.
        Quad& quad = labels.emplace_back(labels.front());
        quad.text = TextBlock::SharedAhead(std::to_string(number), TextStyle{.size = 400}, Vec2(TextBlock::kUnbounded),
                                           Localization::CurrentLanguage(), Screen::Scale());
        quad.rect = {{0, 0}, quad.text->Size()};
    }
    std::size_t shown = 0;
    for (int frame = 0; shown < labels.size(); ++frame) {
        // Bounds the loop by frames rather than by time, so a label that is never drawn ends the
        // test with the number that were.
        ASSERT_LT(frame, 2000) << shown << " of the labels are drawn";
        const auto& textures = m_textures.Prepare(labels, Patience::InPlay);
        if (frame == 0) {
            ASSERT_TRUE(textures.front()) << "the first new label waits for none";
        }
        shown = std::size_t(std::ranges::count_if(textures, [](const Texture* texture) { return texture; }));
        if (shown < labels.size()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Forty labels made in place and twenty ahead, so 60 rasters: none is made both beside and in
    // the frame.
    EXPECT_EQ(m_textures.RastersMade(), int(labels.size()));
    // Those made beside are at the scale of the one made at once.
    const float scale = m_textures.Prepare(labels, Patience::InPlay).front()->scale;
    for (const Texture* texture : m_textures.Prepare(labels, Patience::InPlay)) EXPECT_EQ(texture->scale, scale);
}

TEST_F(TexturesTest, OldLabelsAreFreedAndOneThatStaysIsNeverMissing) {
    const Quad staying = LabelOf(0);
    // A weak pointer, and the quad is gone when the lambda returns. It can expire only if the
    // textures let go of the block too.
    const std::weak_ptr<const TextBlock> first = [&] {
        const Quad quad = LabelOf(1);
        Show(quad, Patience::Unlimited);
        return quad.text;
    }();
    for (int number = 1000; number < 1200; ++number) {
        // `staying` is in each of the 200 frames while the other label is new every time, so
        // clearing out old labels must pass over it.
        const auto& textures = m_textures.Prepare({staying, LabelOf(number)}, Patience::Unlimited);
        ASSERT_TRUE(textures[0] && textures[1]);
    }
    EXPECT_TRUE(first.expired());
    EXPECT_LE(m_textures.PageCount(), 5u);
}

}  // namespace
