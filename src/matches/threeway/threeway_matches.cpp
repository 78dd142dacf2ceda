#include "matches/threeway/threeway_matches.h"

#include "matches/engine/report.h"

namespace matches::threeway {

// not built yet: only the winner, the header, the result line and the filing.
void triplecage(game::Game& game) { unscriptedmatch(game, 2); }
void hellinthecell(game::Game& game) { unscriptedmatch(game, 2); }

}  // namespace matches::threeway
