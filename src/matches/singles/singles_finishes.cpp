#include "matches/singles/singles_finishes.h"

#include "matches/engine/report.h"

namespace matches::singles {

// not built yet: only the result line and the filing.
void singlematchendings(game::Game& game) { unscriptedfinish(game); }

}  // namespace matches::singles
