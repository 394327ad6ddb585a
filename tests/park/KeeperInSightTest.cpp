/*
 * Checks that the keeper stays visible, by reading the quads the renderer would draw and not a
 * picture. The tests put him behind, under or on something and look at the alpha of what might
 * hide him, or at its place in the drawing order. They share a park with fourteen zones bought,
 * set up once per test and settled before he is moved.
 */
#include "engine/render/DrawList.h"
#include "park/items/MoneyInventory.h"
#include "park/items/Spawner.h"
#include "support/ParkTest.h"

using namespace Engine;
using namespace Game;
using namespace Testing;

namespace {

class KeeperInSight : public ParkTest {
protected:
    void SetUp() override {
        SaveZonesBought(14);
        Play();
        Settle();
    }

    /// Lets the camera come after him.
    void PutKeeper(Vec3 place) {
        Keeper().SetPosition(place);
        RunFor(1.5f);
    }

    // Some quads, such as texts, have no sprite, so that is tested before its path is read.
    static bool IsKeepers(const Quad& quad) { return quad.sprite && quad.sprite.Path().starts_with("figures/keeper"); }
};

TEST_F(KeeperInSight, WhatStandsInFrontOfHimFadesAndNothingElse) {
    const Vec3 mill = Ref(Util::FindChildRecursive(*FindFirst<Spawner>()->GetObject().Parent(), "After"))->Position();
    const auto millAlphas = [] {
        std::vector<float> alphas;
        for (const Quad& quad : DrawList::Build().quads) {
            if (quad.sprite && quad.sprite.Path().starts_with("park/windmill_")) alphas.push_back(quad.tint.a);
            // Each time the list is built, his own quads are checked too: the fading must leave
            // him fully opaque.
            if (IsKeepers(quad)) {
                EXPECT_EQ(quad.tint.a, 1);
            }
        }
        return alphas;
    };
    PutKeeper(mill + Vec3(0.5f, 0, 3.2f));  // behind its blades
    // Each holds for an empty list as well, so the first matcher makes sure that the windmill was
    // drawn at all.
    EXPECT_THAT(millAlphas(), testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::Lt(0.6f))));
    PutKeeper(mill + Vec3(-5, 0, -1));  // beside it
    EXPECT_THAT(millAlphas(), testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(1)));
}

TEST_F(KeeperInSight, ASignOverHisHeadFadesOnlyWhileItCoversHim) {
    const Vec3 pad = NextZone().GetObject().Position();
    const auto pointerAlphas = [] {
        std::vector<float> alphas;
        for (const Quad& quad : DrawList::Build().quads) {
            if (quad.sprite && quad.sprite.Path().starts_with("pads/pointer")) alphas.push_back(quad.tint.a);
        }
        return alphas;
    };
    PutKeeper(pad);  // the arrow bobs over his face while he pays
    // One faded pointer is enough here, as others that do not cover him may be drawn too. Once he
    // is seven units away, all of them have to be opaque.
    EXPECT_THAT(pointerAlphas(), testing::Contains(testing::Lt(0.8f)));
    PutKeeper(pad + Vec3(7, 0, 0));
    EXPECT_THAT(pointerAlphas(), testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(1)));
}

TEST_F(KeeperInSight, APadAndWhatItShowsLieBelowHim) {
    // Puts money in the pile, so that there is a picture to compare him with.
    GameManager::Instance().MoneyDrop(*FindFirst<MoneyInventory>(), 50);
    for (const Object* pad : {&FindFirst<MoneyInventory>()->GetObject(), &NextZone().GetObject()}) {
        SCOPED_TRACE(pad->Name());
        PutKeeper(pad->Position());
        const std::vector<Quad> quads = DrawList::Build().quads;
        // Quads are drawn in list order, so only those from his first one onwards can lie on top
        // of him. Whatever comes earlier needs no check.
        const auto first = std::ranges::find_if(quads, IsKeepers);
        ASSERT_NE(first, quads.end());
        const Rect keeper = first->plane.Around(first->rect);
        for (auto quad = first; quad != quads.end(); ++quad) {
            // Its picture, its price and what it is for.
            const bool isPads = quad->text || (quad->sprite && (quad->sprite.Path().starts_with("pads/pad") ||
                                                                quad->sprite.Path().starts_with("UI/Icon/")));
            // A pad's quad may be drawn later than he is, as long as its area on the screen does
            // not touch his.
            const bool isOverHim = quad->plane.Around(quad->Covered()).Overlaps(keeper);
            EXPECT_FALSE(isPads && isOverHim) << (quad->sprite ? quad->sprite.Path() : "a text");
        }
    }
}

}  // namespace
