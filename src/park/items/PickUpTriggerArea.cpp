/*
 * Hands stock from an area's inventory to the keeper, one piece each time the pick-up timer
 * completes. The routine tests room, stock and type, and then calls HandOver, which relies on
 * those tests. Plain areas move the item itself; waste areas destroy the piece on the ground and
 * make new items for him to carry. The poop and trash areas supply those items and report each
 * piece to the unlock zones.
 */
#include "park/items/PickUpTriggerArea.h"

#include "park/economy/GameManager.h"
#include "park/items/Inventory.h"
#include "park/items/Item.h"
#include "park/pens/Pen.h"
#include "park/unlocks/UnlockZoneManager.h"

using namespace Engine;
using Define::eItemType;

namespace Game {

void PickUpTriggerArea::SetPickupTime(float seconds) {
    m_pickTimer->ChangeDuration(seconds, true);
}

bool PickUpTriggerArea::CanPickUpItem(eItemType itemType) const {
    // NONE means that his hands are empty, so he may take anything; otherwise he adds only to a
    // stack of the same type.
    return itemType == eItemType::NONE || itemType == m_inventory->GetItemType();
}

void PickUpTriggerArea::OnFirstFrame() {
    onTriggerEnter = {this, &PickUpTriggerArea::OnActorEnter};
    onTriggerStay = {this, &PickUpTriggerArea::OnActorStay};
    onTriggerExit = {this, &PickUpTriggerArea::OnActorExit};
}

void PickUpTriggerArea::OnActorEnter(Collider& other) {
    if (Game::Inventory* carried = KeeperStack(other)) m_pickup = StartRoutine(coPickup(carried));
}

void PickUpTriggerArea::OnActorExit(Collider& other) {
    if (KeeperStack(other)) m_pickup.Stop();
}

Routine PickUpTriggerArea::coPickup(Ref<Game::Inventory> carried) {
    m_pickTimer->SetZero();
    while (true) {
        if (m_pickTimer->IsCompleted()) {
            if (!carried->IsFull() && !m_inventory->IsEmpty() && CanPickUpItem(carried->GetItemType())) {
                HandOver(*carried);
            }
            // Zeroed even when nothing moved, so a full stack or an empty area is tried again one
            // period later.
            m_pickTimer->SetZero();
        } else {
            m_pickTimer->Tick();
        }
        co_await NextFrame{};
    }
}

void PickUpTriggerArea::HandOver(Game::Inventory& carried) {
    m_inventory->HandTopTo(carried);
}

void WastePickUpTriggerArea::SetPen(Pen& pen) {
    m_pen = pen;
}

bool WastePickUpTriggerArea::CanPickUpItem(eItemType itemType) const {
    // Poop and trash may share a stack, which the base rule would refuse.
    return itemType == eItemType::NONE || IsWaste(itemType);
}

void WastePickUpTriggerArea::HandOver(Game::Inventory& carried) {
    // Not null, since coPickup has just found stock.
    Item& piece = *m_inventory->GetItem();
    // Taken off the list before it is destroyed, so that the list keeps no dead piece.
    m_inventory->Remove(piece);
    piece.GetObject().Destroy();
    // This routine is not held in m_pickup, so walking away does not cut the giving short.
    StartRoutine(coGive(carried, Point()));
    // Reported once for a ground piece, however many items he gets for it.
    OnPieceTaken();
    if (m_inventory->IsEmpty()) OnEmptied();
}

Routine WastePickUpTriggerArea::coGive(Ref<Game::Inventory> carried, Ref<Object> point) {
    for (int i = 0; i < CarriedPerPiece(); ++i) {
        Item& item = MakeCarried(*point);
        // Drops the parent and scale that the item came with; Add then hangs it on his stack.
        item.GetObject().SetParent(nullptr);
        item.GetObject().SetLocalScale(Vec3(1));
        carried->Add(item);
        // Spreads the items out, one a frame, so that they fly up one after another.
        co_await EndOfFrame{};
    }
}

void PoopPickUpTriggerArea::PoopSpawn() {
    m_inventory->AddNonThrow(GameManager::Instance().PoopObject(Point()));
}

void PoopPickUpTriggerArea::ClearPoops() {
    if (m_pen) m_pen->ClearPoops();
}

void PoopPickUpTriggerArea::OnFirstFrame() {
    // The base call hooks up the triggers; without it the area would never react to him.
    PickUpTriggerArea::OnFirstFrame();
    MarkWhileStocked(*m_inventory);
    SetPickupTime(HandOverSeconds("PoopCagetoPlayer"));
}

Item& PoopPickUpTriggerArea::MakeCarried(Object& point) const {
    return GameManager::Instance().PickupPoopObject(point);
}

void PoopPickUpTriggerArea::OnPieceTaken() {
    UnlockZoneManager::Instance().PoopPickUp();
}

void TrashPickUpTriggerArea::TrashSpawn(Pen& pen, Object& point) {
    m_pen = pen;
    m_trashPoint = point;
    TrashSpawn();
}

void TrashPickUpTriggerArea::TrashSpawn() {
    m_inventory->AddNonThrow(GameManager::Instance().TrashObject(Point()));
}

void TrashPickUpTriggerArea::CleanStandTrash() {
    // The stand is forgotten before the pen is told, so a second call passes null until new trash
    // names a stand.
    Object* stand = std::exchange(m_trashPoint, nullptr);
    if (m_pen) m_pen->CleanStandTrash(stand);
}

void TrashPickUpTriggerArea::OnFirstFrame() {
    PickUpTriggerArea::OnFirstFrame();
    SetPickupTime(HandOverSeconds("TrashStandtoPlayer"));
}

Item& TrashPickUpTriggerArea::MakeCarried(Object& point) const {
    return GameManager::Instance().PickupTrashObject(point);
}

void TrashPickUpTriggerArea::OnPieceTaken() {
    UnlockZoneManager::Instance().TrashPickUp();
}

}  // namespace Game
