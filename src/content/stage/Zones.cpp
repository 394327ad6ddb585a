/*
 * Builds the zones where the player pays for parts of the stage, as children of the
 * UnlockZoneManager's object. AddStartMoney and AddPad both go through Append, which numbers the
 * zone, links it to the one before and enters it in the manager's list; they then add what the
 * zone shows and how it is triggered. That list is the chain's whole state, so the order of the
 * calls is the order of buying, and the start money has to come first. AddLessons makes marker
 * zones that stay out of the list.
 */
#include "content/stage/Zones.h"

#include "content/stage/Pieces.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Element.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layer.h"
#include "park/items/MoneyInventory.h"
#include "park/items/MoneyPickUpTriggerArea.h"
#include "park/unlocks/UnlockMoney.h"
#include "park/unlocks/UnlockTriggerArea.h"
#include "park/unlocks/UnlockZone.h"
#include "park/unlocks/UnlockZoneManager.h"
#include "park/world/PadWidgets.h"

using namespace Engine;
using namespace Game;

namespace Content {
namespace {

constexpr Vec2 kPadSize{4.2f, 3.8f};
constexpr Vec2 kAbovePad{0, 2.1f};

/// What a pad opens, its price, and a fill that rises as it is paid.
void AddPriceTag(Object& pad, std::string_view picture, bool isGrowth) {
    // The pad's size in pixels, so that the layer covers the same ground as the trigger, which
    // also uses kPadSize.
    const Vec2 pixels = kPadSize * Sprite::kPixelsPerUnit;
    Object& look = pad.AddChild("Look");
    // The pop-in goes on a child that holds the pictures, not on the pad's own object, which
    // carries the trigger and the pointer.
    PopIn(look);
    Object& layer = look.AddChild("PriceTag");
    Ui::Layer::AddWorld(layer, pixels);
    AddLayerImage(layer, "pads/pad", {}, pixels).m_mode = Ui::Image::Mode::Stretch;

    // An inset of 6 on each side keeps the rim of the pad visible around the fill.
    Object& gauge = Ui::Element::Create(layer, "Paid").Stretch(Ui::Insets::All(6)).GetObject();
    Ui::Image& fill = AddLayerImage(gauge, "pads/pad_fill", {}, {});
    fill.m_mode = Ui::Image::Mode::Stretch;
    fill.m_color = Color::Hex(0x5ccf6b);
    auto& slider = gauge.AddComponent<Ui::Slider>();
    slider.m_fill = fill;
    slider.m_direction = Ui::Slider::Direction::BottomToTop;

    Ui::Image& icon = AddLayerImage(layer, picture, {0, 18}, {96, 66});
    if (isGrowth) AddLayerImage(layer, "UI/Icon/arrow_up", {43, 36}, {36, 36});
    // The coin, 32 wide around -41, ends at -25, just where the price, 84 wide around 17, begins.
    // Widening either makes them overlap.
    AddLayerImage(layer, "UI/Icon/coin", {-41, -35}, {32, 32});
    auto& price = Ui::Element::Create(layer, "Price")
                      .Place(Ui::Anchor::kCenter, {17, -35}, {84, 40})
                      .GetObject()
                      .AddComponent<Ui::Label>();
    price.m_style = {.size = 28, .outlineWidth = 3, .wrap = false};

    auto& widget = layer.AddComponent<Canvas_UnlockMoney>();
    widget.Setting(icon, price);
    widget.m_slider = slider;
}

// The zone gets no ID and no entry in the manager's list, so it does not count as a link of the
// chain. It starts hidden.
UnlockZone& AddMarker(Object& parent, std::string name) {
    Object& marker = parent.AddChild(std::move(name));
    marker.SetActive(false);
    return marker.AddComponent<UnlockZone>();
}

}  // namespace

UnlockZone& ZoneChain::Append(std::string name, Vec3 place) {
    std::vector<UnlockZoneEntry>& entries = m_manager.unlockZoneEntries;
    Object& object = AddGroup(m_manager.GetObject(), std::move(name), {place.x, place.z}, Order::kOnPad);
    AddTrigger(object, kPadSize);
    AddPointer(object, kAbovePad);
    // The first zone alone starts visible. This and the next line must run before the push_back
    // below, while back() is still the previous zone.
    object.SetActive(entries.empty());
    if (!entries.empty()) entries.back().unlockZone->additionalUnlockZones.emplace_back(object);

    auto& zone = object.AddComponent<UnlockZone>();
    // IDs count from 1 in the order of adding: with two entries present, the new zone gets 3.
    zone.ID = int(entries.size()) + 1;
    entries.push_back({zone.ID, zone});
    return zone;
}

void ZoneChain::AddStartMoney(Vec3 place) {
    UnlockZone& zone = Append("StartMoney", place);
    Object& object = zone.GetObject();
    AddSliced(object, "pads/pad", {}, kPadSize, 0);

    auto& pile = object.AddComponent<DockStartMoneyInventory>();
    StackOn(pile, AddGroup(object, "Coins", {0, -0.5f}, 1), 3, 1.05f);
    // The pile knows its zone and the manager knows the pile, so both links have to be set for the
    // start money to work as a zone.
    pile.m_unlockZone = zone;
    m_manager.m_moneyDropInventory = pile;

    auto& area = object.AddComponent<DockMoneyPickUpTriggerArea>();
    area.m_inventory = pile;
    area.m_timer = AddTimer(object);
}

void ZoneChain::AddPad(const Purchase& purchase, bool isGrowth) {
    // Needs at least one target, as the first one gives the pad its name. A repeat purchase stands
    // at laterPad, away from the place of the first.
    UnlockZone& zone = Append(purchase.targets.front()->Name(), isGrowth ? purchase.laterPad : purchase.firstPad);
    zone.listTargetToUnlock.assign(purchase.targets.begin(), purchase.targets.end());

    Object& object = zone.GetObject();
    AddPriceTag(object, purchase.picture, isGrowth);
    object.AddComponent<UnlockMoney>();
    object.AddComponent<UnlockTriggerArea>().m_zone = zone;
}

void ZoneChain::AddLessons(const std::vector<Vec3>& trashCans) const {
    // Makes a pair of hidden markers and stores them in the manager's fields through the two
    // references. The second is chained to the first, as pads are to each other.
    const auto addLesson = [&](const std::string& dirt, Ref<UnlockZone>& found, Ref<UnlockZone>& carried) {
        found = AddMarker(m_manager.GetObject(), dirt + "Found");
        AddPointer(found->GetObject(), {0, 1.6f});
        carried = AddMarker(m_manager.GetObject(), dirt + "Carried");
        // One pointer for each can, 2.6 north of it: a can at x 4, z 1 gets its pointer at z 3.6.
        // Without cans the marker has no pointer.
        for (Vec3 can : trashCans) AddPointer(carried->GetObject(), {can.x, can.z + 2.6f});
        found->additionalUnlockZones.emplace_back(carried->GetObject());
    };
    addLesson("Trash", m_manager.m_trashCreatedUnlockZone, m_manager.m_trashCanTrashUnlockZone);
    addLesson("Poop", m_manager.m_poopCreatedUnlockZone, m_manager.m_trashCanPoopUnlockZone);
}

}  // namespace Content
