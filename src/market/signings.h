#pragma once
// Wrestlers whose contracts were agreed join the roster.
#include "game/fwd.h"

namespace market {

// Tuesday and Friday: every pending contract, oldest first, charges its
// permission fee and moves the wrestler's source-roster rows into the roster table.
void newsignings(game::Game& game);

}  // namespace market
