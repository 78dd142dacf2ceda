#pragma once
#include "game/fwd.h"

namespace roster {

// Friday: the roster's weekly wages leave the bank, and the total is reported.
void paywages(game::Game& game);

}  // namespace roster
