#pragma once
// The Monday show's opening line and the build-up story of its main event.
#include "game/fwd.h"

namespace angles {

// Written before the last match of a Monday show runs.
void mondayangles(game::Game& game);

}  // namespace angles
