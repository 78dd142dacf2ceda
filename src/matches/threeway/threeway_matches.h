#pragma once
// The three-way matches: triple threat, triple cage, hell in a cell.
#include "game/fwd.h"

namespace matches::threeway {

// A whole triple threat between card slots 1 to 3.
void triplethreat(game::Game& game);
// The triple threat's morale: the winner up by 3 (at most 100), each loser
// down by 1 (at least 0), on every roster row of his name.
void triplemoralechanger(game::Game& game);
// Whole two-man matches between card slots 1 and 2.
void triplecage(game::Game& game);
void hellinthecell(game::Game& game);

}  // namespace matches::threeway
