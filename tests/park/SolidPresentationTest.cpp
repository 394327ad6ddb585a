/*
 * Runs the first stage with its 2D presentation switched off and checks directions, stacking and
 * an animal's turn in three dimensions. The fixture plays the ordinary park first, then loads the
 * same layout as the scene "Solid" with cameras and animals altered while it is built, and the
 * tests start from the settled park.
 */
#include "content/stage/Stage.h"
#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/CharacterController.h"
#include "park/items/Inventory.h"
#include "park/items/Item.h"
#include "park/items/Spawner.h"
#include "park/pens/Animal.h"
#include "park/pens/AnimalMotionController.h"
#include "support/ParkTest.h"

using namespace Engine;
using namespace Game;
using namespace Testing;

namespace {

/// The first stage in the 3D presentation, seen by a camera that looks east and down.
class SolidPresentation : public ParkTest {
protected:
    SolidPresentation() {
        SaveZonesBought(3);
        Play();
        // The changes are made inside the scene's builder, so they are in place when the loaded
        // scene starts to run.
        Scenes::Register("Solid", [](Object& scene) {
            Content::BuildStage(Content::LoadStageLayout(1), scene);
            scene.GetComponentInChildren<GameManager>(Search::IncludeInactive)->m_use2D = false;
            for (VirtualCamera* shot : scene.GetComponentsInChildren<VirtualCamera>(Search::IncludeInactive)) {
                shot->GetObject().SetLocalRotation(Euler({45, 90, 0}));
                shot->m_bounds.reset();
            }
            for (Animal* animal : scene.GetComponentsInChildren<Animal>(Search::IncludeInactive)) {
                auto& body = *animal->GetComponent<CharacterController>();
                body.m_isTrigger = false;
                body.m_center = kUp;
                animal->GetObject().AddComponent<DinoControll>().anim = animal->m_animator;
            }
        });
        Scenes::Load("Solid");
        RunFor(1);
        Settle();
    }
};

TEST_F(SolidPresentation, TheKeeperWalksAwayFromTheCameraAndTurnsThatWay) {
    const Vec3 before = Keeper().Position();
    // The drag goes up the screen, and the camera looks east, so away from it is kRight.
    Drag({360, 300}, {360, 600}, 20);
    EXPECT_THAT(glm::normalize(Keeper().Position() - before), Near(kRight, 0.05f));
    EXPECT_THAT(Keeper().GetObject().Forward(), Near(kRight, 0.01f));
}

TEST_F(SolidPresentation, ALoadStacksUpFromTheGround) {
    const Inventory& load = *Keeper().m_inventory;
    Keeper().SetPosition(FindFirst<Spawner>()->Inventory()->Position());
    ASSERT_TRUE(RunUntil([&] { return load.Count() == 3; }));
    const Item& top = *load.GetItem();
    // Three items are carried, so two lie under the top one: at a height of 0.5 it would sit 1.0
    // above the base.
    EXPECT_THAT(top.Position() - load.StackTransform().Position(), Near(kUp * (2 * top.Height()), 0.01f));
}

TEST_F(SolidPresentation, AnAnimalTurnsTowardTheTrayAndDrivesItsModel) {
    const Pen& pen = *Ref(PenOn(1));
    Animal& animal = *pen.animals.at(0);
    // Six units east of the tray, so the way there leads west, along -kRight.
    animal.SetOriginPosition(pen.m_foodPoint->Position() + kRight * 6.0f);
    animal.MoveToFood();
    RunFor(1);
    EXPECT_THAT(animal.GetObject().Forward(), Near(-kRight, 0.05f));
    EXPECT_EQ(animal.m_animator->GetInteger("State"), 12);
    EXPECT_TRUE(RunUntil([&] { return animal.State() == Define::eAnimalState::HUNGRY; }));
    EXPECT_NEAR(animal.Position().y, 0, 0.1f);
}

}  // namespace
