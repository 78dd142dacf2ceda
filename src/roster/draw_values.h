#pragma once
#include "game/fwd.h"

namespace roster {

// The 17th: draw values move by morale.
void changedrawvalues(game::Game& game);

}  // namespace roster
