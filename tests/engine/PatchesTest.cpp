/*
 * Checks how a sprite becomes rasters and how a quad showing it is cut into patches. The fixture
 * registers one small SVG card; the tests either rasterise it or pass a quad through Cut and
 * compare each patch's place on the quad and its share of the picture.
 */
#include "engine/render/Patches.h"

#include "engine/render/Svg.h"
#include "support/EngineTest.h"

using namespace Engine;
using Testing::Near;

namespace {

constexpr Rect kAll{{0, 0}, {1, 1}};

class PatchesTest : public Testing::EngineTest {
protected:
    // The slice gives borders of 4 left, 8 top, 12 right and 16 bottom. One part is hidden at rest
    // and one has nothing drawn in it.
    PatchesTest() {
        OverrideAsset("art/test/card.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"
            viewBox="0 0 40 40" data-slice="4 8 12 16">
            <g id="body" data-pivot="0 0"><rect x="2" y="2" width="30" height="26" fill="#f00"/></g>
            <g id="tear" data-pivot="0 0" data-rest="hidden"><rect x="34" y="30" width="4" height="4" fill="#00f"/></g>
            <g id="Hand" data-pivot="0 0"/></svg>)");
    }

    // The rectangle covers is the portion of the sprite that its cropped raster holds, and shown
    // is the portion to be filled, both as fractions of the whole.
    static std::vector<Patch> Cut(Quad::Mode mode, Rect rect, Rect covers = kAll, Rect shown = kAll) {
        const Quad quad{.plane = {{}, {1, 0}, {0, 1}},
                        .rect = rect,
                        .sprite = Sprite::Load("test/card"),
                        .mode = mode,
                        .shown = shown};
        std::vector<Patch> patches;
        CutIntoPatches(quad, covers, patches);
        return patches;
    }
};

TEST_F(PatchesTest, RastersAreCroppedToTheirInkAndHiddenPartsStayOutOfTheWhole) {
    const Sprite card = Sprite::Load("test/card");
    const SpriteRaster whole = Svg::RasteriseWhole(card, 2);
    // SVG counts y downwards and the sprite upwards: the body's lower edge at 28 becomes 40 - 28 =
    // 12. A margin of one pixel, half a unit at scale 2, gives 11.5.
    EXPECT_THAT(whole.covers.min, Near(Vec2(1.5f, 11.5f), 0.01f));
    EXPECT_THAT(whole.covers.max, Near(Vec2(32.5f, 38.5f), 0.01f));
    EXPECT_TRUE(whole.hasOpaqueMiddle && !whole.isOpaque);

    const std::vector<SpriteRaster> parts = Svg::RasteriseParts(card, 1);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[1].path, "test/card#tear");
    EXPECT_THAT(parts[1].covers.min, Near(Vec2(33, 5), 0.01f));
    ASSERT_EQ(parts[1].raster.width, 6);
    EXPECT_EQ(parts[1].raster.At(1, 1), 0xff0000ffu);
    // A part without ink has no pixels, which is not an error.
    EXPECT_TRUE(parts[2].raster.pixels.empty() && !parts[2].isBroken);
}

TEST_F(PatchesTest, BordersKeepTheirSizeUntilThereIsNoRoom) {
    const std::vector<Patch> roomy = Cut(Quad::Mode::Sliced, {{0, 0}, {200, 100}});
    ASSERT_EQ(roomy.size(), 9u);
    EXPECT_TRUE(roomy[4].isMiddle);
    EXPECT_EQ(roomy[4].place, (Rect{{4, 16}, {188, 92}}));
    // The right border takes 12 of 40 and the top 8 of 40, so the middle ends at 28/40 = 0.7 and
    // 32/40 = 0.8.
    EXPECT_THAT(roomy[4].share.max, Near(Vec2(0.7f, 0.8f), 1e-5f));

    const std::vector<Patch> flat = Cut(Quad::Mode::Sliced, {{0, 0}, {200, 12}});
    // The top and bottom borders need 24 but have 12, so all borders shrink by half, the left one
    // from 4 to 2 as well. The middle row has no height left and is dropped.
    ASSERT_EQ(flat.size(), 6u);
    EXPECT_EQ(flat[0].place, (Rect{{0, 0}, {2, 8}}));
}

TEST_F(PatchesTest, AFillCutsACroppedPictureWithoutSqueezingIt) {
    const Rect rect{{0, 0}, {100, 100}}, ink{{0.25f, 0}, {0.75f, 1}};
    const std::vector<Patch> half = Cut(Quad::Mode::Simple, rect, ink, {{0, 0}, {0.5f, 1}});
    ASSERT_EQ(half.size(), 1u);
    EXPECT_THAT(half[0].place.min, Near(Vec2(25, 0), 1e-3f));
    EXPECT_THAT(half[0].place.max, Near(Vec2(50, 100), 1e-3f));
    // The ink spans 25 to 75 and the fill ends at 50, so half of the cropped picture is used, at
    // its normal size.
    EXPECT_THAT(half[0].share.max, Near(Vec2(0.5f, 1), 1e-5f));
    EXPECT_TRUE(Cut(Quad::Mode::Simple, rect, ink, {{0, 0}, {0.2f, 1}}).empty());
}

TEST_F(PatchesTest, OnlyTheTilesOnTheScreenAreMadeAndTheLastIsCutShort) {
    const std::vector<Patch> tiles = Cut(Quad::Mode::Tiled, {{-40000, -40000}, {40000, 50}});
    // Tiles are 40 wide, so the whole rectangle would take 2000 columns; 18 columns and two rows
    // remain. The upper row has only 10 of its 40 units, hence the share of 0.25.
    ASSERT_EQ(tiles.size(), 18u * 2);
    EXPECT_EQ(tiles.back().place, (Rect{{680, 40}, {720, 50}}));
    EXPECT_THAT(tiles.back().share.max, Near(Vec2(1, 0.25f), 1e-5f));
}

}  // namespace
