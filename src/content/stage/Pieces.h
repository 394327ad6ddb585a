#pragma once

#include <string_view>

#include "engine/scene/Object.h"
#include "foundation/toolkit_core/Timer.h"

namespace Engine {
class Animator;
class SpriteRenderer;
}  // namespace Engine

namespace Engine::Ui {
class Image;
}

namespace Game {
class Inventory;
class MoneyInventory;
}  // namespace Game

/// What the builders of a stage's working things are made of. Places are x and z in the parent's space, and
/// sizes are units.
namespace Content {

/// Sorting orders in the park. The scenery's ground lies below all of them.
namespace Order {
inline constexpr int kFloor = -90;
inline constexpr int kOnFloor = -80;
inline constexpr int kPad = -50;
inline constexpr int kOnPad = -40;
inline constexpr int kStanding = 0;
inline constexpr int kFlying = 50;
inline constexpr int kSign = 100;
}  // namespace Order

inline Engine::Vec3 OnGround(Engine::Vec2 place) {
    return {place.x, 0, place.y};
}

Engine::Object& AddPoint(Engine::Object& parent, std::string name, Engine::Vec2 place = {});
/// A point whose descendants are drawn as one thing: among its siblings, or with `atRoot` among the whole park.
Engine::Object& AddGroup(Engine::Object& parent, std::string name, Engine::Vec2 place, int order, bool atRoot = false);
/// A group drawn over all that stands, as a sign over someone's head, that fades where it covers the keeper.
Engine::Object& AddSign(Engine::Object& parent, std::string name, Engine::Vec2 place);
/// A picture or a figure, named after its path. A figure starts somewhere in its idle clip.
Engine::Object& AddPicture(Engine::Object& parent, std::string_view path, Engine::Vec2 place = {},
                           int order = Order::kStanding);
/// A plain picture, scaled so that it is `width` wide.
Engine::Object& AddIcon(Engine::Object& parent, std::string_view path, Engine::Vec2 place, float width, int order);
/// A plain picture, stretched between its borders.
Engine::SpriteRenderer& AddSliced(Engine::Object& parent, std::string_view path, Engine::Vec2 place, Engine::Vec2 size,
                                  int order);
/// A picture inside a world layer. Its place and size are pixels.
Engine::Ui::Image& AddLayerImage(Engine::Object& parent, std::string_view path, Engine::Vec2 place, Engine::Vec2 size);
/// The arrow that bobs over whatever the player should go to.
void AddPointer(Engine::Object& parent, Engine::Vec2 place);

/// Makes the object grow in with an overshoot whenever it is shown.
void PopIn(Engine::Object& object, float fromScale = 0.5f);

/// A volume on `object` that notices the keeper.
void AddTrigger(Engine::Object& object, Engine::Vec2 size, Engine::Vec2 center = {});
/// A volume on `object` that notices the keeper as soon as his feet touch the picture at `place`, which lies on the
/// ground at `scale`.
void AddTriggerOver(Engine::Object& object, std::string_view picture, Engine::Vec2 place = {}, float scale = 1);
/// Stops the keeper.
Engine::Object& AddWall(Engine::Object& parent, Engine::Vec2 center, Engine::Vec2 size);
/// Turns guests and workers away.
void AddObstacle(Engine::Object& parent, Engine::Vec2 center, Engine::Vec2 size);
/// Both.
void AddSolid(Engine::Object& parent, Engine::Vec2 center, Engine::Vec2 size);

/// A marked rectangle of ground that notices the keeper wherever his feet touch it, and a picture of what it is for
/// unless `icon` is empty.
Engine::Object& AddPad(Engine::Object& parent, std::string name, Engine::Vec2 place, Engine::Vec2 size,
                       std::string_view icon);

Wrenfield::StackyardEngine::Interactables::Timer& AddTimer(Engine::Object& object, float seconds = 0.1f);
/// Lays the inventory's items out on `anchor` in columns.
void StackOn(Game::Inventory& inventory, Engine::Object& anchor, int columns, float spacing);
/// Shows a crate or the like, and stacks the inventory `height` above its foot.
void AddFoodStore(Engine::Object& parent, std::string_view path, Engine::Vec2 place, float height,
                  Game::Inventory& inventory);
/// Where guests leave money for the keeper to collect.
Game::MoneyInventory& AddMoneyPile(Engine::Object& parent, Engine::Vec2 place);

}  // namespace Content
