#pragma once

#include <vector>

#include "foundation/toolkit_core/Timer.h"
#include "toolkit/storage/Inventory.h"

namespace Wrenfield::StackyardEngine::Processors::Transformers {

class TransformerRuleset : public Data::DataAsset {
public:
    std::vector<Items::ItemDefinitionCountPair> Inputs;  ///< each definition once
    std::vector<Items::ItemDefinitionCountPair> Outputs;
};

class TransformerDefinition : public Data::DataAsset {
public:
    std::shared_ptr<TransformerRuleset> Ruleset;
    float JumpHeight = 0;
    float JumpDuration = 0;  ///< seconds
};

/// Takes its ruleset's inputs from one stack, works for a time, and puts the outputs on the visible part of
/// another, full or not.
class Transformer : public Engine::Component {
public:
    std::shared_ptr<TransformerDefinition> _definition;
    Engine::Ref<Storage::Inventory> _inputInventory, _outputInventory;
    Engine::Ref<Engine::Object> _transformationPoint;  ///< where the inputs vanish
    Engine::Ref<Interactables::Timer> _transformationTimer, _collectingForTransformationTimer;
    /// The inputs wait in a grid, from its second slot on, until all are there.
    bool _usePreTransformationQueue = false;
    Engine::Ref<Engine::Object> _transformationQueue;
    Interactables::RowColumnHeight _transformationQueueLayout;

    Engine::Event<const Items::ItemDefinition&, int> ItemAdded;  ///< with the number still needed
    Engine::Event<> ItemProduced;

    const TransformerRuleset& Ruleset() const { return *_definition->Ruleset; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    void AddToTransformationQueue(Items::Item& item, int& need);
    void Consume(Items::Item& item) const;
    void TryProduceOutput();
    bool HasAllInputs() const;

    std::vector<Items::ItemDefinitionCountPair> _neededResources;
    std::vector<Engine::Ref<Items::Item>> _itemsOnTransformationQueue;
    bool _transforming = false;
};

}  // namespace Wrenfield::StackyardEngine::Processors::Transformers
