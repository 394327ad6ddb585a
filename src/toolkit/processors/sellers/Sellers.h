#pragma once

#include <vector>

#include "engine/camera/Camera.h"
#include "foundation/toolkit_core/Timer.h"
#include "toolkit/economy/FloatingImageResourceAnimator.h"
#include "toolkit/economy/FloatingTextResourceAnimator.h"
#include "toolkit/storage/Inventory.h"

namespace Wrenfield::StackyardEngine::Processors::Sellers {

class SellerDefinition : public Data::DataAsset {
public:
    std::vector<std::shared_ptr<Items::ItemDefinition>> SellableItemDefinitions;  ///< the first is sold first
    float JumpHeight = 0;
    float JumpDuration = 0;  ///< seconds
};

/// At each interval sends one item of its stack to the selling point, where it is sold.
class Seller : public Engine::Component {
public:
    Engine::Ref<Storage::Inventory> _inventory;
    Engine::Ref<Interactables::Timer> _timer;
    Engine::Ref<Engine::Object> _sellingPoint;

protected:
    Engine::Ref<Engine::Camera> _camera;

private:
    virtual const SellerDefinition& Definition() const = 0;
    virtual void Sell(Items::Item& item) = 0;

    void OnCreate() override;
    void OnUpdate() override;
};

class SellerFloatingImageDefinition : public SellerDefinition {
public:
    std::shared_ptr<Economy::FloatingImageResourceAnimator> FloatingImageResourceAnimator;
};

/// Pays when the icon of the sale has landed on its counter.
class SellerFloatingImage : public Seller {
public:
    std::shared_ptr<SellerFloatingImageDefinition> _definition;

private:
    const SellerDefinition& Definition() const override { return *_definition; }
    void Sell(Items::Item& item) override;
};

class SellerFloatingTextDefinition : public SellerDefinition {
public:
    std::shared_ptr<Data::Variables::IntVariable> IncomeResource;
    std::shared_ptr<Economy::FloatingTextResourceAnimator> FloatingTextResourceAnimator;
};

/// Pays at once, and shows the amount above itself.
class SellerFloatingText : public Seller {
public:
    std::shared_ptr<SellerFloatingTextDefinition> _definition;

private:
    const SellerDefinition& Definition() const override { return *_definition; }
    void Sell(Items::Item& item) override;
};

}  // namespace Wrenfield::StackyardEngine::Processors::Sellers
