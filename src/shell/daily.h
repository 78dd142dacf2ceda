#pragma once
#include "game/fwd.h"

namespace shell {

// "Next Day": the daily step.
void nextday(game::Game& game);

}  // namespace shell
