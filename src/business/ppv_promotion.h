#pragma once
// The promotion of the next PPV, bought on the PPV screen.
#include <string>

#include "game/fwd.h"

namespace business {

// The main screen's "Pay Per View": the PPV promotion screen.
void openppv(game::Game& game);

// Level button k (1 to 3): buys that promotion for the next PPV.
void buypromotion(game::Game& game, int k);

// The PPV is on tonight: the draw the promotion built up goes into `draw`, and
// the promotion ends, for the next PPV to be promoted afresh.
void spendpromotion(game::Game& game, std::string& draw);

// "OK" and "Back": back to the main screen.
void closeppv(game::Game& game);

}  // namespace business
