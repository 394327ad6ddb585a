/*
 * Tests what DrawList::Build makes of a scene: which quads, in what order, where on the screen and
 * how opaque, along with the reading of sprites and the measuring of their ink. The pictures are
 * small SVG texts put in place of assets. A camera looks straight down, so a greater z lies higher
 * on the screen, and each thing is recognised in the list by the red of its tint.
 */
#include "engine/render/DrawList.h"

#include <map>

#include "engine/camera/Camera.h"
#include "engine/render/InkMeasures.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layer.h"
#include "support/EngineTest.h"

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Testing::Near;

namespace {

class DrawListTest : public Testing::EngineTest {
protected:
    DrawListTest() {
        OverrideAsset("art/test/broken.svg", R"(<svg width="4" height="4"><g>)");
        OverrideAsset("art/test/toy.svg", R"(<svg width="64" height="32" data-pivot="16 32" data-slice="1 2 3 4">
            <g id="hat" data-pivot="5 2" data-parent="body" data-rest="hidden"><path/></g>
            <g id="Hand" data-pivot="1 1"/>
            <defs><g id="shape" data-pivot="0 0"/></defs></svg>)");
        OverrideAsset("art/test/post.svg", R"(<svg width="32" height="64" data-pivot="16 64">
            <rect width="32" height="64" fill="#fff"/></svg>)");
        OverrideAsset("art/test/fence.svg", R"(<svg width="64" height="64" data-pivot="32 64">
            <rect x="56" width="8" height="64" fill="#fff"/></svg>)");
        Object& eye = Object::Create("Camera");
        eye.SetPosition({0, 30, 0});
        eye.SetRotation(Euler({90, 0, 0}));
        // The camera sees 20 units up and down. On a screen of 720 by 1280 that makes 32 pixels to
        // a unit.
        eye.AddComponent<Camera>().m_lens.size = 20;
    }

    /// Known in the list by its red channel.
    static SpriteRenderer& AddToy(Object& parent, float mark, float z, int order = 0) {
        auto& renderer = parent.AddChild("Toy", {0, 0, z}).AddComponent<SpriteRenderer>();
        renderer.m_sprite = Sprite::Load("test/toy");
        renderer.m_color.r = mark;
        renderer.m_sortingOrder = order;
        return renderer;
    }
};

TEST_F(DrawListTest, ASpriteReadsItsMeasuresAndParts) {
    const Sprite toy = Sprite::Load("test/toy");
    // The file counts y from the top and the sprite from the bottom: 32 of 32 becomes 0, and the
    // hat's 2 becomes 30.
    EXPECT_EQ(toy.Pivot(), Vec2(16, 0));
    EXPECT_EQ(toy.SliceBorders(), (Sprite::Borders{1, 2, 3, 4}));
    ASSERT_EQ(toy.Parts().size(), 2u);
    // The hat holds a path and is a real part; the Hand is an empty group with a pivot and so a
    // marker. The group inside defs is no part at all.
    EXPECT_TRUE(toy.Parts()[0].hiddenAtRest && !toy.Parts()[0].isMarker && toy.Parts()[1].isMarker);
    EXPECT_EQ(toy.Parts()[0].parent, "body");
    EXPECT_EQ(Sprite::Load("test/toy#hat").Pivot(), Vec2(5, 30));

    // Each operand is false, so all of them are evaluated. The broken picture is loaded twice but
    // logged once, and Find reports nothing for an absent one.
    EXPECT_FALSE(Sprite::Find("test/absent") || Sprite::Load("test/broken") || Sprite::Load("test/broken") ||
                 Sprite::Load("test/toy#tail"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("test/broken"), HasSubstr("test/toy#tail")));
}

TEST_F(DrawListTest, ReadingAPictureCostsInLineWithItsSizeAndAnAbsurdDepthIsRefused) {
    // Work that grew with the square of this number would take 40 billion steps and miss the time
    // limit by far.
    constexpr int kGroups = 200'000;
    const auto repeat = [](std::string_view text, int count) {
        std::string repeated;
        for (int i = 0; i < count; ++i) repeated += text;
        return repeated;
    };
    const std::string head = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">)";
    OverrideAsset("art/test/deep.svg", head + repeat("<g>", kGroups) + "<rect/>" + repeat("</g>", kGroups) + "</svg>");
    OverrideAsset("art/test/wide.svg", head + repeat("<g><rect/></g>", kGroups) + "</svg>");
    OverrideAsset("art/test/nested.svg",
                  head + R"(<g id="arm" data-pivot="1 1">)" + repeat("<g>", 200) + repeat("</g>", 200) + "</g></svg>");

    for (const char* path : {"test/deep", "test/wide", "test/nested"}) {
        SCOPED_TRACE(path);
        const auto start = std::chrono::steady_clock::now();
        const Sprite picture = Sprite::Load(path);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        EXPECT_EQ(bool(picture), path != std::string_view("test/deep"));
    }
    // The 200 groups inside the arm have no id, so they add no parts.
    EXPECT_EQ(Sprite::Find("test/nested").Parts().size(), 1u);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("test/deep")));
}

TEST_F(DrawListTest, SortsByOrderThenLowerInFrontWithGroupsAndLayersAsOneThing) {
    Object& park = Object::Create("Park");
    // An overlay lies above the whole world: it comes last even with the order -9.
    Ui::Layer::AddOverlay(Object::Create("Display"), -9).GetObject().AddComponent<Ui::Image>().m_color.r = 8;
    AddToy(park, 7, 9, 1);
    AddToy(park, 6, -5);
    Object& group = park.AddChild("Group");
    // The group sorts as one thing at its own z of 0, between the toys at 5 and -5. The orders 0,
    // 10 and 50 of what it holds count only inside it, so the 50 does not lift mark 5 above mark
    // 7.
    group.AddComponent<SortingGroup>();
    AddToy(group, 5, 9, 50);
    Object& sign = group.AddChild("Sign");
    Ui::Layer::AddWorld(sign, {32, 32}, 10);
    sign.AddComponent<Ui::Image>().m_color.r = 4;
    AddToy(group, 3, -9);
    auto& shadow = AddToy(group, 1, 0).GetObject().AddComponent<SortingGroup>();
    // This one leaves its group and is sorted among the things of the park, where -1 puts it
    // first.
    shadow.m_sortAtRoot = true;
    shadow.m_sortingOrder = -1;
    AddToy(park, 2, 5);
    // Neither toy marked -1 may appear: this one lies beyond the 20 units that the camera sees,
    // the next is disabled.
    AddToy(park, -1, 25);
    AddToy(park, -1, 0).SetEnabled(false);

    const auto marks = [] {
        std::vector<float> marks;
        for (const Quad& quad : DrawList::Build().quads) marks.push_back(quad.tint.r);
        return marks;
    };
    EXPECT_THAT(marks(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_THAT(marks(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8)) << "the next frame starts afresh";
}

TEST_F(DrawListTest, WhatStandsInFrontOfAFigureKeptInSightFadesByHowMuchOfItsInkCoversIt) {
    const auto add = [](Object& parent, const char* picture, float mark, Vec2 place, int order = 0) {
        auto& renderer = parent.AddChild("Thing", {place.x, 0, place.y}).AddComponent<SpriteRenderer>();
        renderer.m_sprite = Sprite::Load(picture);
        renderer.m_color.r = mark;
        renderer.m_sortingOrder = order;
    };
    Object& park = Object::Create("Park");
    Object& keeper = park.AddChild("Keeper");
    // Marks the figure that others must not hide; its own post, mark 0, has to stay opaque.
    keeper.AddComponent<SortingGroup>().m_keepInSight = true;
    add(keeper, "test/post", 0, {});
    add(park, "test/post", 1, {0, 0.5f});       // behind him
    add(park, "test/post", 2, {0, -0.5f});      // in front, over all of him
    // The fence's ink starts 24 pixels right of its pivot, at x 0.75, while the keeper's post ends
    // at 0.5. Only its canvas overlaps him.
    add(park, "test/fence", 3, {0, -0.5f});     // in front, but only its empty canvas over him
    // This post spans x from 0.35 to 1.35 and covers the last 0.15 of the keeper, so it fades, but
    // less than the one in front of his middle.
    add(park, "test/post", 4, {0.85f, -0.5f});  // in front, over a strip of him
    add(park, "test/post", 5, {0, -0.5f}, 1);   // a sign above everything that stands

    // Marks are small whole numbers, which a float holds exactly, so they can serve as keys.
    std::map<float, float> alphaOf;
    for (const Quad& quad : DrawList::Build().quads) alphaOf[quad.tint.r] = quad.tint.a;
    EXPECT_EQ(alphaOf[0], 1);
    EXPECT_EQ(alphaOf[1], 1);
    EXPECT_THAT(alphaOf[2], testing::Lt(0.5f));
    EXPECT_EQ(alphaOf[3], 1);
    EXPECT_THAT(alphaOf[4], testing::AllOf(testing::Gt(alphaOf[2]), testing::Lt(1)));
    EXPECT_EQ(alphaOf[5], 1);
}

// An ink box can be measured from a picture or learnt from a raster made for drawing, and the two
// have to agree. The shapes include a thin, half clear rod, ink that touches the canvas on three
// sides, and a group with no ink.
TEST_F(DrawListTest, AnInkBoxLearntFromARasterAtAnyScaleIsWithinACellOfTheOneMeasured) {
    OverrideAsset("art/test/shapes.svg", R"(<svg width="90" height="70" data-pivot="0 0">
        <g id="disc" data-pivot="0 0"><circle cx="33.3" cy="41.7" r="17.1" fill="#fff"/></g>
        <g id="rod" data-pivot="0 0"><rect x="8" y="4" width="0.5" height="61" fill="#fff" opacity="0.6"/></g>
        <g id="edge" data-pivot="0 0"><rect x="62" y="0" width="28" height="70" fill="#fff"/></g>
        <g id="none" data-pivot="0 0"/></svg>)");
    const Sprite file = Sprite::Load("test/shapes");
    // One cell of the measuring raster, in units of the picture; a box can be no more exact than
    // that.
    const float cell = 1 / InkMeasures::kScale;
    for (const float scale : {InkMeasures::kScale, 0.6f, 1.0f, 2.37f}) {
        InkMeasures measured, learnt;
        for (const SpriteRaster& part : Svg::RasteriseParts(file, scale)) {
            learnt.Remember(file, part, scale);
            // A part without ink must be known as well, though it has no box.
            ASSERT_TRUE(learnt.Knows(part.path));
            const std::optional<Rect> expected = measured.Covers(Sprite::Load(part.path));
            const std::optional<Rect> box = learnt.Covers(Sprite::Load(part.path));
            ASSERT_EQ(box.has_value(), expected.has_value()) << part.path << " at " << scale;
            if (!box) continue;
            const Vec2 offBy = glm::max(glm::abs(box->min - expected->min), glm::abs(box->max - expected->max));
            // The extra hundredth leaves room for rounding in the floats.
            EXPECT_LE(std::max(offBy.x, offBy.y), cell * 1.01f) << part.path << " at " << scale;
            // At the measuring scale both ways see the same raster, so nothing may differ.
            if (scale == InkMeasures::kScale) {
                EXPECT_EQ(*box, *expected);
            }
        }
    }
    EXPECT_FALSE(InkMeasures().Covers(Sprite::Load("test/shapes#none")));
}

TEST_F(DrawListTest, PicturesLieOnTheirPivotsMirroredOrKeepingTheirAspect) {
    AddToy(Object::Create("Park"), 1, 2).GetObject().SetLocalScale({-1, 1, 1});
    auto& icon = Ui::Layer::AddOverlay(Object::Create("Display")).GetObject().AddComponent<Ui::Image>();
    icon.m_sprite = Sprite::Load("test/toy");
    icon.m_mode = Ui::Image::Mode::KeepAspect;

    const std::vector<Quad> quads = DrawList::Build().quads;
    ASSERT_EQ(quads.size(), 2u);
    // The pivot is at x 360 and, for z 2, at y 640 + 64 = 704. The toy reaches 16 to its left and
    // 48 to its right; mirrored, its min is at 376 and its max at 312.
    EXPECT_THAT(quads[0].plane.ToScreen(quads[0].rect.min), Near(Vec2(376, 704), 0.01f));
    EXPECT_THAT(quads[0].plane.ToScreen(quads[0].rect.max), Near(Vec2(312, 736), 0.01f));
    // A picture twice as wide as high fills the 720 of the width with a height of 360. Centred in
    // 1280, that leaves 460 below and above.
    EXPECT_EQ(quads[1].plane.Around(quads[1].rect), (Rect{{0, 460}, {720, 820}}));
}

}  // namespace
