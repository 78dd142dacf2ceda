#pragma once
// Chooses the simulation of the match on the card and runs it to its end.
#include "game/fwd.h"

namespace matches {

// Simulates the match being confirmed, files its report and result line.
void matchcreator(game::Game& game);

}  // namespace matches
