#pragma once
#include "game/fwd.h"

namespace feuds {

// Places the roster's feud pick into the feud being started; at the last pick
// completes the feud and returns to the feud screen.
void putonfeud(game::Game& game);

// Writes the heading of tag feud slot n (1 to 5) from its four members: each
// side is the pair's shared tag team, or "<first> & <second>".
void tagfeud(game::Game& game, int n);

}  // namespace feuds
