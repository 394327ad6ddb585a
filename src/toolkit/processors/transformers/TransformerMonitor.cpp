/*
 * Keeps a row of entries in step with a transformer. Creation finds the transformer and fills in
 * the whole recipe, so it has to run before the events are subscribed to. Each added item then
 * rewrites one input's number, and a finished product puts all inputs back to their full counts.
 */
#include "toolkit/processors/transformers/TransformerMonitor.h"

using namespace Engine;

namespace Wrenfield::StackyardEngine::Processors::Transformers {
namespace {

void ShowInFull(const TransformerMonitor::Entries& entries, const std::vector<Items::ItemDefinitionCountPair>& pairs) {
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        // Entries are matched to pairs by position; at() throws if there are fewer entries than
        // pairs, and extra ones are left alone.
        entries.at(i)->Initialize(pairs[i].ItemDefinition->Sprite, std::to_string(pairs[i].Count));
    }
}

}  // namespace

void TransformerMonitor::OnCreate() {
    if (!_transformer) _transformer = GetObject().GetComponentInParents<Transformer>();
    ShowInFull(_inputs, _transformer->Ruleset().Inputs);
    ShowInFull(_outputs, _transformer->Ruleset().Outputs);
}

void TransformerMonitor::OnEnable() {
    _transformer->ItemAdded.Add(this, &TransformerMonitor::OnItemAdded);
    _transformer->ItemProduced.Add(this, [this] { ShowInFull(_inputs, _transformer->Ruleset().Inputs); });
}

void TransformerMonitor::OnDisable() {
    // The transformer may be gone before its monitor is disabled.
    if (!_transformer) return;
    _transformer->ItemAdded.RemoveAll(this);
    _transformer->ItemProduced.RemoveAll(this);
}

void TransformerMonitor::OnItemAdded(const Items::ItemDefinition& definition, int remaining) {
    const auto& inputs = _transformer->Ruleset().Inputs;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (inputs[i].ItemDefinition.get() == &definition) _inputs.at(i)->SetText(std::to_string(remaining));
    }
}

}  // namespace Wrenfield::StackyardEngine::Processors::Transformers
