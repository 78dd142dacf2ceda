#pragma once
#include "game/fwd.h"

namespace saves {

// "LOAD SAVED GAME" shows the load panel in place of the title menu.
void openloadpanel(game::Game& game);
// The load panel's controls: picking a saved game previews it, "Load" loads
// it, and "Cancel" goes back to the title menu.
void chooseload(game::Game& game);
void loadselected(game::Game& game);
void cancelload(game::Game& game);

}  // namespace saves
