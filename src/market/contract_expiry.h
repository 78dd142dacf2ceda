#pragma once
// Contracts that run out: the warnings in the month before, the departures on its 1st.
#include "game/fwd.h"

namespace market {

// The 7th and 14th: news of every contract that runs out at the end of this month.
void contractwarning(game::Game& game);

// The 1st: every wrestler whose contract ends this month leaves for another promotion.
void contractexpire(game::Game& game);

}  // namespace market
