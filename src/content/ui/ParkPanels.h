#pragma once

namespace Content {

/// Registers the templates of the panels in which the player buys, claims and moves on.
void RegisterParkPanels();

}  // namespace Content
