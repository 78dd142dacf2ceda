#pragma once
// The tournament's accounts: the standard show's rules on the tournament's
// own totals, percentages and buys per point; its champion and its crowd.
#include "game/fwd.h"

namespace events {

// The production and commentary bonus into the tournament's draw and
// entertainment.
void addtvpop(game::Game& game);
// The TV rating, or on the PPV the buy rate, buys and gross, from the draw
// percentage.
void ratings(game::Game& game);
// The fans' verdict on the entertainment percentage.
void changeaverage(game::Game& game);
// The tournament's winner takes the title at stake, if any.
void newchampion(game::Game& game);
// Tonight's crowd from the tournament's draw and the show's attendance potential;
// never below an empty house.
void tournamentcrowd(game::Game& game);

}  // namespace events
