#pragma once
#include "game/fwd.h"

namespace shell {

// Friday: the roster's weekly wages leave the bank, and the total is reported.
void paywages(game::Game& game);

}  // namespace shell
