#pragma once

#include "content/stage/Purchase.h"
#include "foundation/data/Define.h"

class GameManager;
class GuestManager;

/// The park's buildings. Each stands at an anchor of the stage's layout, inside its footprint there, and is an
/// empty lot until it is bought.
namespace Content {

Purchase BuildDepot(Engine::Object& parent, Engine::Vec3 anchor, Define::eFoodType food);
Purchase BuildOffice(Engine::Object& parent, Engine::Vec3 anchor, Define::eOfficeType type);
/// `number` is 1 or 2, and chooses its look.
Purchase BuildVendingMachine(Engine::Object& parent, Engine::Vec3 anchor, int number);
Purchase BuildBalloonRide(Engine::Object& parent, Engine::Vec3 anchor);
Purchase BuildGate(Engine::Object& parent, Engine::Vec3 anchor, GameManager& game);
/// The pier, on which it lets the guests land, and the ship.
Purchase BuildHarbour(Engine::Object& parent, Engine::Vec3 anchor, GuestManager& guests);

/// There from the start.
void BuildTrashCan(Engine::Object& parent, Engine::Vec3 anchor);
/// A pad for each kind of boost, which the offer points borrow.
void BuildOfferPads(Engine::Object& parent);

}  // namespace Content
