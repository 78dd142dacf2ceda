#pragma once
// Careers that end with the year.
#include "game/fwd.h"

namespace market {

// 1 January: the years to retirement count down, and some retire.
void retirements(game::Game& game);

}  // namespace market
