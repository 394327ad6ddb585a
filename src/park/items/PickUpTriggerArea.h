#pragma once

#include "foundation/data/Define.h"
#include "park/items/HandOver.h"
#include "park/items/TriggerArea.h"

class Pen;

namespace Game {

class Item;

/// Hands the keeper the top item of a pile, once a period, while he stands on it.
class PickUpTriggerArea : public TriggerArea {
public:
    Engine::Ref<Game::Inventory> m_inventory;
    Engine::Ref<Timer> m_pickTimer;

    Game::Inventory* Inventory() const { return m_inventory; }
    virtual void SetPickupTime(float seconds);
    /// Whether a keeper whose load is of this type may take from the pile.
    virtual bool CanPickUpItem(Define::eItemType itemType) const;

protected:
    void OnFirstFrame() override;
    virtual void OnActorEnter(Engine::Collider& other);
    virtual void OnActorStay(Engine::Collider&) {}
    virtual void OnActorExit(Engine::Collider& other);
    virtual Engine::Routine coPickup(Engine::Ref<Game::Inventory> carried);
    /// One period's work, when the pile has something that the keeper can take.
    virtual void HandOver(Game::Inventory& carried);

private:
    Engine::RoutineHandle m_pickup;
};

/// A pile of poop or trash. Each piece that the keeper takes becomes several small ones in his hands.
class WastePickUpTriggerArea : public PickUpTriggerArea {
public:
    Engine::Ref<Pen> m_pen;
    Engine::Ref<Engine::Object> m_trashPoint;  ///< where its items are made; the pad itself when not set

    void SetPen(Pen& pen);
    bool CanPickUpItem(Define::eItemType itemType) const override;
    /// Tells the pen that the keeper, or a worker, has taken the last piece.
    virtual void OnEmptied() = 0;

protected:
    Engine::Object& Point() const { return m_trashPoint ? *m_trashPoint : GetObject(); }

private:
    virtual int CarriedPerPiece() const = 0;
    virtual Item& MakeCarried(Engine::Object& point) const = 0;
    virtual void OnPieceTaken() = 0;

    void HandOver(Game::Inventory& carried) override;
    Engine::Routine coGive(Engine::Ref<Game::Inventory> carried, Engine::Ref<Engine::Object> point);
};

class PoopPickUpTriggerArea : public WastePickUpTriggerArea {
public:
    void PoopSpawn();
    /// Tells the pen that its poop is gone.
    void ClearPoops();

private:
    void OnFirstFrame() override;
    int CarriedPerPiece() const override { return 3; }
    Item& MakeCarried(Engine::Object& point) const override;
    void OnPieceTaken() override;
    void OnEmptied() override { ClearPoops(); }
};

class TrashPickUpTriggerArea : public WastePickUpTriggerArea {
public:
    void TrashSpawn(Pen& pen, Engine::Object& point);
    void TrashSpawn();
    /// Tells the pen that the stand is clean, and forgets the stand.
    void CleanStandTrash();

private:
    void OnFirstFrame() override;
    int CarriedPerPiece() const override { return 2; }
    Item& MakeCarried(Engine::Object& point) const override;
    void OnPieceTaken() override;
    void OnEmptied() override { CleanStandTrash(); }
};

}  // namespace Game
