#pragma once
#include "game/fwd.h"

namespace saves {

// "LOAD SAVED GAME": the load panel in place of the title menu.
void openloadpanel(game::Game& game);

}  // namespace saves
