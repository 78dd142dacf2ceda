#pragma once
// The TV screen: the head to head ratings on show, and the production quality.
#include "game/fwd.h"

namespace business {

// The main screen's "TV": the TV screen.
void opentv(game::Game& game);

// Quality button k (1 to 5): the production quality k.
void choosequality(game::Game& game, int k);

}  // namespace business
