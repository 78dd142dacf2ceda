#pragma once
// What the other promotions do with their rosters from day to day.
#include "game/fwd.h"

namespace market {

// The other promotions' move of the day: a signing between them, or an offer.
void otherfedssign(game::Game& game);

}  // namespace market
