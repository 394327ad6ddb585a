#pragma once

#include "engine/scene/Object.h"

namespace Content {

// The panels that only tell the player something. Each fills the root of its template.
void BuildGuidePopup(Engine::Object& root);
void BuildMessageBox(Engine::Object& root);
void BuildTouchDefence(Engine::Object& root);
// These two let the pointer through.
void BuildFeverTime(Engine::Object& root);
void BuildNetworkNotice(Engine::Object& root);

}  // namespace Content
