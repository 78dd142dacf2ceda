#pragma once
// Morale of the men of a match, on every roster row of their name.
#include <string>

#include "game/fwd.h"

namespace matches {

// Adds `delta` to the morale of every roster row named `name` (rows 1 on; a
// name without a row changes nothing). Bounded: a rise ends at most at 100,
// a fall at least at 0; unbounded it is stored as it comes.
void addmorale(game::Game& game, const std::string& name, double delta, bool bounded = true);

}  // namespace matches
