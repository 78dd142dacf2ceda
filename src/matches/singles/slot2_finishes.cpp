#include "game/game.h"
#include "matches/engine/match_lines.h"
#include "matches/engine/report.h"
#include "matches/singles/finish_terms.h"
#include "matches/singles/singles_finishes.h"

namespace matches::singles {

// Card slot 2 beats card slot 1: the same stories as a slot-1 win, told the
// other way round. A winner neither "Heel" nor "Face" gets the result line alone.
void singlematchendings2(game::Game& game) {
    Report r(game, matchContext(game));
    r.result(kDefeats);
    const Corner W{game.night.slot(2)}, L{game.night.slot(1)};
    if (W.slot.faceheel == "Heel") heelfinish(game, r, W, L);
    if (W.slot.faceheel == "Face") facefinish(game, r, W, L);
}

}  // namespace matches::singles
