#pragma once
// The stipulation table's daily upkeep.
#include "game/fwd.h"

namespace shownight {

// Days since each stipulation's last use, and crowd interest restored.
void stipulationsupdate(game::Game& game);

}  // namespace shownight
