#pragma once
// The monthly move of the audience model by the fans' verdicts on the past
// month's TV shows.
#include "game/fwd.h"

namespace business {

// The 1st of a month: moves the six potentials by the month's Monday and
// midweek verdicts, then empties the verdict totals.
void effectratings(game::Game& game);

}  // namespace business
