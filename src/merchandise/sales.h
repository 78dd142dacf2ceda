#pragma once
// The weekly merchandise sales.
#include "game/fwd.h"

namespace merchandise {

// Saturday: the week's takings and the standing orders' cost.
void merchandisesales(game::Game& game);

// Member averages of the group named in `merchfaction`: draw value and morale
// rounded down, and the member count.
void factionpopmorale(game::Game& game);
void tagteampopmorale(game::Game& game);

}  // namespace merchandise
