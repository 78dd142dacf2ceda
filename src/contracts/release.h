#pragma once
// "Give Release": one of the player's own wrestlers let go before his contract
// runs out, for the wages of the weeks left on it.
#include "game/fwd.h"

namespace contracts {

void giverelease(game::Game& game);

}  // namespace contracts
