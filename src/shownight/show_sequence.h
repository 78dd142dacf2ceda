#pragma once
// The spine of a show night: after each confirmed match its per-match step,
// and after the last one the end-of-show chain and the hand-over to the venue.
#include "game/fwd.h"

namespace shownight {

// Runs on from the line-up's "OK" once the match is priced.
void runshow(game::Game& game);

}  // namespace shownight
