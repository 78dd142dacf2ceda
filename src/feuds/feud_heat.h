#pragma once
// Feud heat on a show night.
#include "game/fwd.h"

namespace feuds {

// The heat of a feud on tonight's card adds to the show draw.
void checkforfeud(game::Game& game);

// After a show: the heat of every feud slot grows or cools.
void feudheat(game::Game& game);

}  // namespace feuds
