#pragma once
// The one-night tournament: the night decided at the eighth pick and its
// scoring.
#include "game/fwd.h"
#include "matches/engine/lines.h"

namespace events {

// Decides the whole bracket from the eight entrants by coins, writes its
// commentary, scores and accounts the night, crowns the winner and shows the
// bracket on its first line.
void tournament(game::Game& game);

// The names and texts the night's lines speak of, as they stand now: the
// bracket, the title, the year, the promotion, its shows and interviewers.
// A line after a bout adds the bout's winner.
matches::LineContext tournamentContext(game::Game& game);

// A stage's morale cut: the entertainment slots 1 to n of the stage's men
// (n = 8 the quarter-finalists, 4 the semi-finalists, 2 the finalists) lose
// the cut of every roster row of their name.
void takeofftotalentformorale(game::Game& game);
void totalentmoralechange2(game::Game& game);
void totalentmoralefinal(game::Game& game);

}  // namespace events
