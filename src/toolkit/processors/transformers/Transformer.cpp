/*
 * Collects a ruleset's inputs from one stack, waits, and fills another stack with the outputs. The
 * remaining needs drive it: each item taken lowers one, the last starts the transformation, and
 * producing copies the full counts back. While it works all needs are zero, so the collecting loop
 * takes nothing. Items either wait on a queue for the last one or vanish as they come.
 */
#include "toolkit/processors/transformers/Transformer.h"

#include <stdexcept>

#include "toolkit/helpers/ItemUtil.h"
#include "toolkit/pools/ItemPool.h"

using namespace Engine;

namespace Wrenfield::StackyardEngine::Processors::Transformers {

using Items::ItemDefinitionCountPair;

void Transformer::OnCreate() {
    const auto& inputs = Ruleset().Inputs;
    for (const ItemDefinitionCountPair& input : inputs) {
        // Each entry keeps its own need, while listeners are told only the definition and a
        // number, so two entries for one definition could not be told apart.
        if (std::ranges::count(inputs, input.ItemDefinition, &ItemDefinitionCountPair::ItemDefinition) > 1) {
            throw std::invalid_argument("its ruleset lists an input twice");
        }
    }
    _neededResources = inputs;
}

void Transformer::OnUpdate() {
    if (_transforming) {
        _transformationTimer->Tick();
        if (_transformationTimer->IsCompleted()) {
            TryProduceOutput();
            _transformationTimer->SetZero();
            _transforming = false;
        }
    }

    for (auto& [definition, need] : _neededResources) {
        Items::Item* item = need > 0 ? _inputInventory->Contains(*definition) : nullptr;
        if (!item) continue;
        if (_collectingForTransformationTimer->IsCompleted()) {
            _inputInventory->Remove(*item);
            AddToTransformationQueue(*item, need);
            _collectingForTransformationTimer->SetZero();
        } else {
            _collectingForTransformationTimer->Tick();
        }
    }
}

void Transformer::AddToTransformationQueue(Items::Item& item, int& need) {
    Object& object = item.GetObject();
    Helpers::TweenHelper::KillAllTweens(object);
    // This is a reference into _neededResources, so HasAllInputs below already sees the lowered
    // count. Needs of 2 and 1 reach zero with the third item.
    --need;
    if (_usePreTransformationQueue) {
        _itemsOnTransformationQueue.emplace_back(item);
        object.SetParent(&*_transformationQueue);
        const Vec3 slot =
            Helpers::StackyardHelper::GetPoint(int(_itemsOnTransformationQueue.size()), _transformationQueueLayout);
        Helpers::TweenHelper::LocalJumpAndRotate(object, slot, {}, _definition->JumpHeight, _definition->JumpDuration);
    } else {
        Consume(item);
    }
    ItemAdded.Raise(item.Definition(), need);

    if (!HasAllInputs()) return;
    _transforming = true;
    // Emptying the queue here lets the next batch start at the first waiting slot again. Without a
    // queue the items were consumed on arrival and the loop has nothing to do.
    for (Items::Item* queued : std::exchange(_itemsOnTransformationQueue, {})) {
        if (queued) Consume(*queued);
    }
}

void Transformer::Consume(Items::Item& item) const {
    Helpers::ItemUtil::JumpToDisappearIntoPool(item, _transformationPoint->Position(), _definition->JumpHeight, 1,
                                               _definition->JumpDuration);
}

void Transformer::TryProduceOutput() {
    if (!HasAllInputs()) return;
    for (const auto& [definition, count] : Ruleset().Outputs) {
        for (int i = 0; i < count; ++i) _outputInventory->AddVisible(definition->Pool->GetAt(Position()));
    }
    // Needs are full again before listeners hear of the product.
    _neededResources = Ruleset().Inputs;
    ItemProduced.Raise();
}

bool Transformer::HasAllInputs() const {
    return std::ranges::all_of(_neededResources, [](const ItemDefinitionCountPair& need) { return need.Count <= 0; });
}

}  // namespace Wrenfield::StackyardEngine::Processors::Transformers
