#pragma once
#include "game/fwd.h"

namespace roster {

// Friday: every injury one week shorter, with a sentence for each.
void injurychange(game::Game& game);

}  // namespace roster
