#pragma once
#include "game/fwd.h"

namespace saves {

// "LOAD SAVED GAME": the load panel in place of the title menu.
void openloadpanel(game::Game& game);
// The load panel: picking a saved game, "Load" and "Cancel".
void chooseload(game::Game& game);
void loadselected(game::Game& game);
void cancelload(game::Game& game);

}  // namespace saves
