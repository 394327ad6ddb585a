/*
 * Hangs the small working parts of a stage on the object tree: sorted groups, pictures, pads,
 * triggers, walls, obstacles and item stacks. World pieces start as a child made by AddPoint, and
 * the larger ones are put together from the smaller, so a change to AddPoint moves pads, walls and
 * stores alike. Where a piece has both a picture and a volume, the two are derived from the same
 * size, which keeps what reacts in step with what is drawn.
 */
#include "content/stage/Pieces.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Figure.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/Element.h"
#include "engine/ui/Image.h"
#include "park/items/MoneyInventory.h"
#include "park/items/MoneyPickUpTriggerArea.h"

using namespace Engine;
using Wrenfield::StackyardEngine::Interactables::Timer;

namespace Content {
namespace {

constexpr float kVolumeHeight = 4;

// The centre is raised by half the height, so that the box stands on the ground: with a height of
// 4 it spans y from 0 to 4 in the object's space.
BoxCollider& AddBox(Object& object, Vec2 center, Vec2 size) {
    auto& box = object.AddComponent<BoxCollider>();
    box.m_center = {center.x, kVolumeHeight / 2, center.y};
    box.m_size = {size.x, kVolumeHeight, size.y};
    return box;
}

}  // namespace

Object& AddPoint(Object& parent, std::string name, Vec2 place) {
    return parent.AddChild(std::move(name), OnGround(place));
}

Object& AddGroup(Object& parent, std::string name, Vec2 place, int order, bool atRoot) {
    Object& object = AddPoint(parent, std::move(name), place);
    auto& group = object.AddComponent<SortingGroup>();
    group.m_sortingOrder = order;
    group.m_sortAtRoot = atRoot;
    return object;
}

Object& AddSign(Object& parent, std::string name, Vec2 place) {
    Object& object = AddGroup(parent, std::move(name), place, Order::kSign, true);
    object.GetComponent<SortingGroup>()->m_givesWay = true;
    return object;
}

Object& AddPicture(Object& parent, std::string_view path, Vec2 place, int order) {
    Object& object = AddPoint(parent, std::string(path), place);
    if (Animator* animator = BuildFigure(object, Sprite::Load(path), order)) {
        const Vec3 position = object.Position();
        // Spreads neighbours over the clip without a random draw, so they do not move in step, and
        // a reload gives the same start. At x = 10 and z = 5 the sum is 6.75 and the share 0.75;
        // fract subtracts the floor, so x = -10 and z = 0 give -3.7 and then 0.3.
        animator->m_startShare = glm::fract(position.x * 0.37f + position.z * 0.61f);
    }
    return object;
}

Object& AddIcon(Object& parent, std::string_view path, Vec2 place, float width, int order) {
    Object& object = AddPoint(parent, std::string(path), place);
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.m_sprite = Sprite::Load(path);
    renderer.m_sortingOrder = order;
    // One factor for all axes keeps the picture's proportions: one that is 2 units wide by nature
    // gets 1.3 for a width of 2.6. Without a sprite there is no width to divide by, and the scale
    // stays.
    if (renderer.m_sprite) object.SetLocalScale(Vec3(width * Sprite::kPixelsPerUnit / renderer.m_sprite.Size().x));
    return object;
}

SpriteRenderer& AddSliced(Object& parent, std::string_view path, Vec2 place, Vec2 size, int order) {
    auto& renderer = AddPoint(parent, std::string(path), place).AddComponent<SpriteRenderer>();
    renderer.m_sprite = Sprite::Load(path);
    renderer.m_sortingOrder = order;
    renderer.m_mode = SpriteRenderer::Mode::Sliced;
    renderer.m_size = size;
    return renderer;
}

Ui::Image& AddLayerImage(Object& parent, std::string_view path, Vec2 place, Vec2 size) {
    Object& object = Ui::Element::Create(parent, std::string(path)).Place(Ui::Anchor::kCenter, place, size).GetObject();
    auto& image = object.AddComponent<Ui::Image>();
    image.m_sprite = Sprite::Load(path);
    image.m_mode = Ui::Image::Mode::KeepAspect;
    return image;
}

void AddPointer(Object& parent, Vec2 place) {
    AddPicture(AddSign(parent, "Pointer", place), "pads/pointer");
}

void PopIn(Object& object, float fromScale) {
    constexpr float kSeconds = 0.4f;
    auto& player = object.AddComponent<TweenPlayer>();
    player.m_playOnEnable = true;
    // Runs after PopIn has returned, hence the captured copy. The tween ends at scale 1, whatever
    // scale the object had before.
    player.m_build = [fromScale](Object& target) {
        target.SetLocalScale(Vec3(fromScale));
        return Tween::Scale(target, Vec3(1), kSeconds).SetEase(Ease::OutBack);
    };
}

void AddTrigger(Object& object, Vec2 size, Vec2 center) {
    AddBox(object, center, size).m_isTrigger = true;
}

void AddTriggerOver(Object& object, std::string_view picture, Vec2 place, float scale) {
    const Sprite sprite = Sprite::Load(picture);
    const Vec2 size = sprite.Size() * (scale / Sprite::kPixelsPerUnit);
    // The place is that of the pivot, while a box wants its middle. For 200 by 100 pixels with the
    // pivot at (100, 20) the middle lies (0, 30) pixels away, which the factor then turns into
    // units.
    AddTrigger(object, size, place + (sprite.Size() / 2.0f - sprite.Pivot()) * (scale / Sprite::kPixelsPerUnit));
}

Object& AddWall(Object& parent, Vec2 center, Vec2 size) {
    Object& wall = AddPoint(parent, "Wall", center);
    AddBox(wall, {}, size);
    return wall;
}

void AddObstacle(Object& parent, Vec2 center, Vec2 size) {
    AddPoint(parent, "Obstacle", center).AddComponent<NavObstacle>().m_size = size;
}

void AddSolid(Object& parent, Vec2 center, Vec2 size) {
    AddWall(parent, center, size).AddComponent<NavObstacle>().m_size = size;
}

Object& AddPad(Object& parent, std::string name, Vec2 place, Vec2 size, std::string_view icon) {
    constexpr float kIconWidth = 1.7f;

    Object& pad = AddPoint(parent, std::move(name), place);
    AddTrigger(pad, size);
    AddSliced(pad, "pads/pad", {}, size, Order::kPad);
    if (!icon.empty()) AddIcon(pad, icon, {}, kIconWidth, Order::kOnPad);
    return pad;
}

Timer& AddTimer(Object& object, float seconds) {
    auto& timer = object.AddComponent<Timer>();
    timer._duration = seconds;
    return timer;
}

void StackOn(Game::Inventory& inventory, Object& anchor, int columns, float spacing) {
    inventory.m_stackTransform = anchor;
    inventory.m_rowColumnHeight = {.RowCount = 1, .ColumnCount = columns, .HeightCount = 1, .ColumnOffset = spacing};
}

void AddFoodStore(Object& parent, std::string_view path, Vec2 place, float height, Game::Inventory& inventory) {
    Object& store = AddGroup(parent, "Store", place, Order::kStanding);
    AddPicture(store, path);
    // The height is passed as z, since the camera looks straight down on the ground. Order 1 beats
    // the picture's 0 within the store's own group, so the items are drawn over the crate.
    StackOn(inventory, AddGroup(store, "Stack", {0, height}, 1), 3, 0.9f);
}

Game::MoneyInventory& AddMoneyPile(Object& parent, Vec2 place) {
    constexpr std::string_view kPicture = "pads/pad_money";
    Object& pile = AddPoint(parent, "MoneyPile", place);
    const Object& picture =
        AddIcon(pile, kPicture, {}, 2.6f, Order::kPad);  // first, so that it hides with the last coin
    // AddIcon scaled the picture, not the pile that carries the trigger, so the factor has to be
    // handed over for the volume to match.
    AddTriggerOver(pile, kPicture, {}, picture.LocalScale().x);

    auto& inventory = pile.AddComponent<Game::MoneyInventory>();
    StackOn(inventory, AddGroup(pile, "Coins", {0, -0.3f}, Order::kStanding), 2, 1);
    auto& area = pile.AddComponent<Game::MoneyPickUpTriggerArea>();
    area.m_inventory = inventory;
    area.m_timer = AddTimer(pile);
    return inventory;
}

}  // namespace Content
