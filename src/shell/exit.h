#pragma once
// Leaving the program from a running game.
#include "game/fwd.h"

namespace shell {

// The main screen's "Exit": asks, then ends the program.
void confirmexit(game::Game& game);

// Closing the window: once a game exists it asks as "Exit" does; before that
// the program just ends.
void closewindow(game::Game& game);

}  // namespace shell
