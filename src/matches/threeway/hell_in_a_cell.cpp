/*
 * Tells a hell in a cell match: the special front opens it, the shared cage openings and wall spot
 * follow, and the fight leaves the cell and climbs it before the win, the result and the filing.
 */
#include <span>
#include <string_view>

#include "game/game.h"
#include "matches/engine/match_lines.h"
#include "matches/special/stipulation_start.h"
#include "matches/threeway/hell_in_a_cell_lines.h"
#include "matches/threeway/ring_styles.h"
#include "matches/threeway/sunday_cage.h"
#include "matches/threeway/threeway_matches.h"

namespace matches::threeway {

void hellinthecell(game::Game& game) {
    auto& night = game.night;
    Report r = special::specialfront(game, special::WhoOpens::beforeTheWinner);
    cageopenings(game, r);
    cagewallspot(game, r);
    r.say(kOutOfTheCell);

    // Only the loser's style decides: a power style goes off the side.
    const int w = night.whowins == "1" ? 1 : 2;
    // Any whowins other than "1" counts as a side-2 win; the loser is slot 3 - w, so w 1 gives
    // slot 2.
    if (powerStyle(night.slot(3 - w).ringstyle)) {
        r.say(kOffTheSide);
    } else {
        r.say(kUpToTheRoof);
        const std::span<const std::string_view> falls[] = {kRoofSuplex, kThrownOffTheCell, kPowerbombReversed,
                                                           kPowerbombThroughTheRoof};
        // A draw of 3 says kPowerbombReversed.
        r.say(falls[game.dice.draw(4) - 1]);
    }
    r.win(kWinsTheMatch);
    r.result(kDefeats);
    r.file();
}

}  // namespace matches::threeway
