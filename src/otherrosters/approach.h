#pragma once
// Approaching another promotion's wrestler: the bid for permission to talk to him.
#include "game/fwd.h"

namespace otherrosters {

// "Approach To Sign": the negotiation screen, bidding for permission to talk.
void approachtosign(game::Game& game);

}  // namespace otherrosters
