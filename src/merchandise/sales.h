#pragma once
// The weekly merchandise sales.
#include "game/fwd.h"

namespace merchandise {

// Saturday: the week's takings and the standing orders' cost.
void merchandisesales(game::Game& game);

}  // namespace merchandise
