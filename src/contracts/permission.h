#pragma once
// The bid for permission to talk to another promotion's wrestler.
#include "game/fwd.h"

namespace contracts {

// "Confirm Offer" while bidding: the promotion grants permission or refuses the bid.
void confirmbid(game::Game& game);

}  // namespace contracts
