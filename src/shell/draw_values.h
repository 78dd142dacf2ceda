#pragma once
#include "game/fwd.h"

namespace shell {

// The 17th: draw values move by morale.
void changedrawvalues(game::Game& game);

}  // namespace shell
