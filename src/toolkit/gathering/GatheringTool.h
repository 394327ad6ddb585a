/*
 * Describes tools as shared data and as the object in the player's hand. The definition holds the
 * tier, damage, interval and harvestable sources; the tool reads them through a reference while it
 * works through its list. Gatherer creates the tool, fills and trims that list, and switches the
 * tool on and off.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "toolkit/data/database/ObjectDatabase.h"
#include "toolkit/gathering/GatherableSource.h"

namespace Wrenfield::StackyardEngine::Gathering {

// Declared early because the definition's template names it.
class GatheringTool;

/// A kind of tool, such as an axe.
class GatheringToolType : public Data::DataAsset {
public:
    std::string TypeName;
    int _interactionAnimationId = 0;  ///< selects the animation of its use

    int InteractionAnimationId() const { return _interactionAnimationId; }
};

class GatheringToolDefinition : public Data::DataAsset, public Data::Database::IDatabaseEntry {
public:
    std::shared_ptr<GatheringToolType> gatheringToolType;
    Engine::Sprite _toolSprite;
    Helpers::TemplateOf<GatheringTool> _toolTemplate;
    // Among the tools that suit a source, the highest tier is taken.
    int _tier = 0;
    // Dealt to each source per hit: at 10, a source with 30 hit points needs three.
    int _baseDamage = 10;
    float _useInterval = 1;  ///< seconds
    // Without entries the tool can harvest nothing.
    std::vector<std::shared_ptr<GatherableDefinition>> _gatherables;

    const auto& GatherableDefinitions() const { return _gatherables; }
    const auto& ToolTemplate() const { return _toolTemplate; }
    // Needs gatheringToolType to be set.
    int InteractionAnimationId() const { return gatheringToolType->InteractionAnimationId(); }
    int BaseDamage() const { return _baseDamage; }
    int Tier() const { return _tier; }
    float UseInterval() const { return _useInterval; }

    bool CanGather(const GatherableDefinition& source) const;
};

/// While enabled, hits all its sources at each interval.
class GatheringTool : public Engine::Component {
public:
    /// The gatherer that makes the tool sets it.
    Engine::Ref<const Gathering::GatheringToolDefinition> _gatheringToolDefinition;
    std::vector<Engine::Ref<GatherableSource>> GatherableSources;

    const Gathering::GatheringToolDefinition& GatheringToolDefinition() const { return *_gatheringToolDefinition; }

    void AddGatherable(GatherableSource& source) { GatherableSources.emplace_back(source); }
    /// Its first occurrence.
    void RemoveGatherable(const GatherableSource& source);
    // Depleted sources count too, so the tool stays in hand while they grow back.
    bool HasInteractableGatherable() const { return !GatherableSources.empty(); }

private:
    void OnUpdate() override;

    // Starts at 0, so the first hit comes only after a full interval.
    float _timer = 0;  ///< seconds
};

}  // namespace Wrenfield::StackyardEngine::Gathering
