#include "matches/threeway/sunday_cage.h"

#include <array>
#include <string>

#include "game/game.h"
#include "matches/special/stipulation_start.h"
#include "matches/threeway/ring_styles.h"
#include "matches/threeway/sunday_cage_lines.h"

namespace matches::threeway {

void cageopenings(game::Game& game, Report& r) {
    styleline(game, r, kCageOpenings, game.show.style2);
    styleline(game, r, kCageComebacks, game.show.style1);
}

void cagewallspot(game::Game& game, Report& r) {
    if (game.dice.draw(2) == 1) {
        special::spot(game, r, kCageWallLead, kCageWallHit, std::array{kCageWallReversal});
        return;
    }
    // The head rub turns on the first coin and tells nothing on the second.
    r.say(kHeadRubLead);
    if (game.dice.draw(2) == 1) {
        r.say(kHeadRubReversal);
        special::swapadvantage(game);
    }
}

}  // namespace matches::threeway
