#pragma once
#include "game/fwd.h"

namespace feuds {

// Places the roster's feud pick into the feud being started; at the last pick
// completes the feud and returns to the feud screen.
void putonfeud(game::Game& game);

}  // namespace feuds
