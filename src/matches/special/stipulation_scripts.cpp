#include "matches/special/stipulation_scripts.h"

#include "matches/engine/report.h"

namespace matches::special {

// not built yet: only the winner, the header, the result line and the filing.
void hardcore(game::Game& game) { unscriptedmatch(game, 2); }

// not built yet: only the result line and the filing.
void laddermatch(game::Game& game) { unscriptedfinish(game); }
void nodq(game::Game& game) { unscriptedfinish(game); }

}  // namespace matches::special
