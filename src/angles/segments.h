#pragma once
// The storyline segments played between the matches of a TV show.
#include "game/fwd.h"

namespace angles {

// The Monday show's and the midweek show's segments, before their last match.
void mondayangles(game::Game& game);
void midweekangles(game::Game& game);

}  // namespace angles
