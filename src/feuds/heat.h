#pragma once
// Feud heat on show nights.
#include "game/fwd.h"

namespace feuds {

// During a show, for the match on the card: when it pits the two sides of a
// running feud against each other (singles: the two members in either order;
// tag: the feud's first side as the card's first team), adds the whole
// thousands of that feud's heat to tonight's draw. Other matches add nothing.
void checkforfeud(game::Game& game);

// After every show and tournament night: each rising feud grows by 1000, or
// past 3000 on a roll of 5 or 6 drops by 1000 and cools for good.
void feudheat(game::Game& game);

}  // namespace feuds
