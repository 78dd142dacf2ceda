#pragma once
// Starting and ending the feuds of the feud screen's five slots.
#include "game/fwd.h"

namespace feuds {

// The main screen's "Feuds": the feud screen.
void openfeuds(game::Game& game);

// A heading's click (and slot 2's frame): asks, then ends the feud of slot n.
void endfeud(game::Game& game, int n);

// "New Singles Feud" (2 wrestlers) and "New Tag Team Feud" (4): the roster
// screen for the picks, when a slot is free and enough wrestlers are not yet
// feuding.
void startfeud(game::Game& game, int wrestlers);

// The roster's first page of every wrestler, for the feud picks.
void displayroster(game::Game& game);

}  // namespace feuds
