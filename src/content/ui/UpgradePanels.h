#pragma once

#include "engine/scene/Object.h"

namespace Content {

// Each fills the root of its template.
void BuildKeeperLevels(Engine::Object& root);
void BuildWorkers(Engine::Object& root);
void BuildMarketing(Engine::Object& root);
void BuildPremiumPen(Engine::Object& root);
void BuildZookeeper(Engine::Object& root);

}  // namespace Content
