#pragma once
#include "game/fwd.h"

namespace roster {

// Appends record i of the roster table to the five columns of the roster view.
void listrow(game::Game& game, int i);

// The view chooser: rebuilds the roster view named by its text and shows its first page.
void chooseview(game::Game& game);

}  // namespace roster
