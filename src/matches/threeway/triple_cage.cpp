#include <array>
#include <string>

#include "game/game.h"
#include "matches/engine/match_lines.h"
#include "matches/special/stipulation_start.h"
#include "matches/threeway/ring_styles.h"
#include "matches/threeway/sunday_cage.h"
#include "matches/threeway/threeway_matches.h"
#include "matches/threeway/triple_cage_lines.h"

namespace matches::threeway {

namespace {

// The styles that fall from the ladder to the mat; the rest may hang on.
bool fallsToTheMat(const std::string& style) {
    return style == "Powerful" || style == "Hardcore" || style == "Big Man" || style == "Old Heavyweight";
}

// Up the ladder to the second cage; a knocked ladder sends the other man up
// in his place.
void secondcage(game::Game& game, Report& r) {
    r.say(kClimbsToTheSecondCage);
    if (game.dice.draw(2) == 1) {
        r.say(kInTheSecondCage);
        return;
    }
    r.say(kKnocksTheLadder);
    if (fallsToTheMat(game.show.style1))
        r.say(kKnockedOffTheLadder);
    else if (game.dice.draw(2) == 1)
        r.say(kHangsOntoTheRoof);
    else
        r.say(kTopplesOntoTheRopes);
    r.say(kSecondClimbsInstead);
    special::swapadvantage(game);
}

}  // namespace

void triplecage(game::Game& game) {
    Report r = special::specialfront(game, special::WhoOpens::beforeTheWinner);
    cageopenings(game, r);
    cagewallspot(game, r);
    special::spot(game, r, kLadderInTheCorner, kIntoTheLadder, kLadderReversal);
    secondcage(game, r);
    r.say(kTrashCanLead);
    special::spot(game, r, "", kTrashCanHit, std::array{kTrashCanReversal});
    r.say(kFirstCageRoof);

    // The loser's style decides; the holder's advantage only who tells it.
    const bool holderWins = special::holderwins(game);
    const std::string& loserStyle = holderWins ? game.show.style2 : game.show.style1;
    const bool known = styleRow(loserStyle) >= 0;
    if (!known || powerStyle(loserStyle)) {
        r.say(kAtTheVeryTop);
        r.win(kWinsTheMatch);
    } else if (holderWins) {
        r.say(kThrownOffTheFirstCage);
        r.win(kHolderWinsTheMatch);
    } else {
        r.say(kBackBodyDroppedOff);
        r.win(kDefenderWinsTheMatch);
    }
    r.result(kDefeats);
    r.file();
}

}  // namespace matches::threeway
