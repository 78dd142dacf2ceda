#pragma once
// A promotion signing a wrestler away from another promotion's roster.
#include "game/fwd.h"
#include "market/other_promotions.h"

namespace market {

// The raid that event value `event` (2 to 5) of the acting promotion stands for.
void raid(game::Game& game, Acting buyer, int event);

}  // namespace market
