/*
 * Defines how coins, food, waste, food hints and event pick-ups are put together, and hands the
 * results out in two ways: BuildItems writes pools and templates into the game manager's fields,
 * and RegisterParkTemplates files templates under paths in Resources. Each is a Template, a name
 * with a recipe that furnishes the object it is given. The lambda recipes capture by value,
 * because they outlive the functions that make them.
 */
#include "content/stage/Items.h"

#include "content/stage/Pieces.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "foundation/core/EventRelays.h"
#include "foundation/core/SceneObjectPool.h"
#include "foundation/data/CReferenceManager.h"
#include "park/economy/GameManager.h"
#include "park/items/Item.h"

using namespace Engine;
using Define::eItemType;

namespace Content {
namespace {

/// `height` is what it adds to a stack.
Template ItemTemplate(std::string picture, eItemType type, float height) {
    return Template(picture, [=](Object& object) {
        auto& flight = AddPicture(object, picture).AddComponent<Game::ThrowObject>();
        flight.m_duration = 0.25f;
        flight.m_arcHeight = 1.5f;

        // The thrower sits on the picture and not on this object, so the item keeps a link to
        // reach it.
        auto& item = object.AddComponent<Game::Item>();
        item.m_itemType = type;
        item.m_height = height;
        item.m_throwObject = flight;
    });
}

void BuildFlyingCoin(Object& coin) {
    AddPicture(coin, "items/coin_flying", {}, Order::kSign);
    auto& mover = coin.AddComponent<Game::ParabolaMover>();
    mover.duration = 0.35f;
    mover.height = 3;
}

SceneObjectPool& AddPool(Object& parent, Template recipe) {
    constexpr int kMostKept = 256;
    // The name is read before the recipe is moved from; after the next line the recipe may be
    // empty.
    auto& pool = parent.AddChild("Pool " + recipe.Name()).AddComponent<SceneObjectPool>();
    pool.m_orgObject = std::move(recipe);
    pool.m_maxSize = kMostKept;
    return pool;
}

void RegisterHint(const std::string& name, const char* picture) {
    Resources::RegisterTemplate("Templates/" + name, Template(name, [picture](Object& hint) {
                                    AddPicture(hint, picture, {0, 3.1f}, Order::kSign);
                                }));
}

// One string serves as name, path and picture: the id Egg gives the template Events/Event_Egg with
// the picture items/Event_Egg.
void RegisterPickUp(const std::string& assetId) {
    const std::string name = "Event_" + assetId;
    Resources::RegisterTemplate("Events/" + name, Template(name, [name](Object& pickUp) {
                                    AddTriggerOver(pickUp, "pads/pad_round");
                                    pickUp.AddComponent<TriggerEventHandler>();
                                    AddPicture(pickUp, "pads/pad_round", {}, Order::kPad);
                                    PopIn(AddPicture(pickUp, "items/" + name));
                                }));
}

}  // namespace

void BuildItems(GameManager& game) {
    Object& pools = game.GetObject();
    // Heights add up in a stack: ten coins reach 2.3, five plants 2.1.
    game.m_moneyPool = AddPool(pools, ItemTemplate("items/coin", eItemType::MONEY, 0.23f));
    game.m_plantPool = AddPool(pools, ItemTemplate("items/plant", eItemType::PLANT, 0.42f));
    game.m_meatPool = AddPool(pools, ItemTemplate("items/meat", eItemType::MEAT, 0.42f));
    game.m_parabolaMoneyPool = AddPool(pools, Template("FlyingCoin", BuildFlyingCoin));
    game.m_poopItem = ItemTemplate("items/poop_pile", eItemType::POOP, 0.6f);
    game.m_trashItem = ItemTemplate("items/trash_pile", eItemType::TRASH, 0.6f);
    game.m_pickupPoopItem = ItemTemplate("items/poop", eItemType::POOP, 0.55f);
    game.m_pickupTrashItem = ItemTemplate("items/trash", eItemType::TRASH, 0.6f);
}

void RegisterParkTemplates() {
    RegisterHint("HintPlantIndicator_2D", "emoji/want_plant");
    RegisterHint("HintMeatIndicator_2D", "emoji/want_meat");
    // Rows that share an asset id register the same path again.
    for (const auto& [id, event] : Game::CReferenceManager::Instance().GetRefEvent())
        RegisterPickUp(event.EventAssetID);
}

}  // namespace Content
