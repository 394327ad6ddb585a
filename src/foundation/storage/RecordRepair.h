#pragma once

#include <string>
#include <vector>

#include "foundation/storage/SaveRecords.h"

/// What the game can have written in a stage's records, by the design tables. Each Repair brings what lies
/// outside into range in place (a number to the nearest end of its range; an entry whose id no table knows,
/// or whose row is of another kind, is dropped, and so is each entry after the first of the same id) and says
/// what was wrong: empty when nothing.
namespace Game::RecordRepair {

std::string Repair(int stage, std::vector<WorkerInfo>& workers);
std::string Repair(int stage, std::vector<WorkerUnlockInfo>& unlocks);
std::string Repair(int stage, std::vector<PenInfo>& pens);
std::string Repair(int stage, UnlockInfo& info);
std::string Repair(int stage, TriggerSaveData& data);
std::string Repair(int stage, std::vector<MarketingInfo>& skills);
std::string Repair(int stage, Define::PlayerInfo& levels);
std::string Repair(int stage, std::vector<BoostInfo>& boosts);
std::string Repair(int stage, StarPassInfo& info);

/// The star-pass levels of a stage: one for each row of its free track.
int TopStarPassLevel(int stage);
/// The highest zone id of a stage.
int TopZone(int stage);

}  // namespace Game::RecordRepair
