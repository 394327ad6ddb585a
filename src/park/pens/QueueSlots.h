#pragma once

#include <vector>

#include "engine/scene/Object.h"

/// Adds points, scattered around the last one and beside it in the hierarchy, until there are `count`.
/// Does nothing to an empty list.
void CrowdAroundLastSlot(std::vector<Engine::Ref<Engine::Object>>& slots, int count);
