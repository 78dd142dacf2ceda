#pragma once
// A show's business figures: production and commentary bonuses, the TV
// rating or the PPV's buy rate, buys and gross, and tonight's crowd.
#include "game/fwd.h"

namespace shownight {

void popenttvprod(game::Game& game);
void ratings(game::Game& game);
void putonattendence(game::Game& game);

}  // namespace shownight
