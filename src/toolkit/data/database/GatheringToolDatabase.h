#pragma once

#include "toolkit/data/database/ObjectDatabase.h"
#include "toolkit/gathering/GatheringTool.h"

namespace Wrenfield::StackyardEngine::Data::Database {

class GatheringToolDatabase : public ObjectDatabase<Gathering::GatheringToolDefinition> {};

/// The tools that the player owns.
class GatheringToolDefinitionLookup : public IndexLookup<Gathering::GatheringToolDefinition> {};

}  // namespace Wrenfield::StackyardEngine::Data::Database
