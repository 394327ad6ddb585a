#pragma once

class GameManager;

namespace Content {

/// Gives the game manager its pools and the templates of all that can be carried.
void BuildItems(GameManager& game);

/// The templates that the park loads by path: the pens' food hints and the timed events' pick-ups.
void RegisterParkTemplates();

}  // namespace Content
