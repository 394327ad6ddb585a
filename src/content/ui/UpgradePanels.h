#pragma once

#include "engine/scene/Object.h"

namespace Content {

// Each fills the root of its template.
void BuildKeeperLevels(Engine::Object& root);
void BuildWorkers(Engine::Object& root);
void BuildMarketing(Engine::Object& root);
void BuildPremiumPen(Engine::Object& root);
void BuildZookeeper(Engine::Object& root);

/// A cell of the workers' or the skills' panel takes its picture from a row of a table only as it is shown. Reading
/// every row's picture while the stage loads has them read and rasterised before the panel first opens, which may
/// be in the frame of a purchase.
void ReadOfficePictures();

}  // namespace Content
