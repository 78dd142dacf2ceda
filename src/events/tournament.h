#pragma once
// The one-night tournament: the night decided at the eighth pick and its
// scoring.
#include "game/fwd.h"

namespace events {

// Decides the whole bracket from the eight entrants by coins, writes its
// commentary, scores and accounts the night, crowns the winner and shows the
// bracket on its first line.
void tournament(game::Game& game);

// A stage's morale cut: the entertainment slots 1 to n of the stage's men
// (n = 8 the quarter-finalists, 4 the semi-finalists, 2 the finalists) lose
// the cut of every roster row of their name.
void takeofftotalentformorale(game::Game& game);
void totalentmoralechange2(game::Game& game);
void totalentmoralefinal(game::Game& game);

}  // namespace events
