// A heel winner's finishes: his faction and manager cheat for him, and the
// rivals of either man run in when one of them feuds outside this match.
#include <span>
#include <string_view>

#include "game/game.h"
#include "matches/engine/match_lines.h"
#include "matches/engine/report.h"
#include "matches/singles/finish_lines.h"
#include "matches/singles/finish_terms.h"
#include "matches/singles/singles_finishes.h"
#include "matches/singles/slot1_lines.h"
#include "matches/singles/slot2_lines.h"

namespace matches::singles {

namespace {

// The same first-guard-wins order as the face script, but the branches only say lines, and the
// r.win at the end is shared. So no branch here ends in a disqualification.
void withoutOutsideFeuds(game::Game& game, Report& r, const Corner& W, const Corner& L) {
    const auto& wm = W.slot;
    const auto& lm = L.slot;
    const bool differentFactions = wm.faction != lm.faction;
    const bool differentManagers = wm.manager != lm.manager;
    const bool femaleManagers = W.hasManager() && L.hasManager() && W.femaleManager() && L.femaleManager();

    // hasFaction means the winner's member list holds at least two names, which the reads of index
    // 0 and 1 below rely on. The loser's faction must be "None".
    if (W.hasFaction() && !L.factionNamed() && !W.hasManager() && differentFactions) {
        if (game.dice.draw(2) == 1) {
            r.ctx.firstFactionMember = wm.factionmembers[0];
            r.ctx.secondFactionMember = wm.factionmembers[1];
            r.say(kThrownToTheOutside);
            r.say(kFactionBeatsHimOutside);
        }
        // Said in both variants; the outside beating only comes before it.
        finish(r, kHitsWithFinish, W);
    } else if (W.hasManager() && !L.hasManager() && !W.factionNamed()) {
        // Each value of the draw picks one script. The two weapon scripts go through r.say, not
        // finish, and end with the count themselves.
        const int v = game.dice.draw(3);
        if (v == 1) r.say(kManagerHandsTheWeapon);
        if (v == 2) r.say(kWinnerFetchesTheWeapon);
        if (v == 3) finish(r, kHitsWithFinish, W);
    } else if (W.hasManager() && W.hasFaction() && !L.factionNamed() && !L.hasManager()) {
        if (game.dice.draw(2) == 1) {
            // Told with L, so the half said follows the loser's finisher type: three of the six
            // lines.
            finish(r, kLoserNearlyWins, L);
            // Must be set before kMemberStealsIt, whose lines name <member>.
            r.ctx.member = randommember(game, wm.factionmembers);
            r.say(kMemberStealsIt);
        } else {
            r.say(kThrownToTheOutside);
            r.say(kFactionWaitsOutside);
            finish(r, kHitsWithFinish, W);
        }
    } else if (femaleManagers && W.hasFaction() && !L.factionNamed() && differentManagers) {
        if (game.dice.draw(2) == 1) {
            r.say(kCatfightOverTheWeapon);
            finish(r, kBackInTheRingHoweverFinish, W);
        } else {
            finish(r, kRopesFinish, W);
        }
    } else if (femaleManagers && W.hasFaction() && L.hasFaction() && differentFactions && differentManagers) {
        if (game.dice.draw(2) == 1) r.say(kCatfightBecomesABrawl);
        finish(r, kRopesFinish, W);
    } else {
        finish(r, kRopesFinish, W);
    }
    r.win(kWinsTheMatch);
}

void withOutsideFeuds(game::Game& game, Report& r, const Corner& W, const Corner& L) {
    // The loser feuds and the winner's flag is "no". The winner has a manager but no faction name.
    // The first variant tells the loser's near win by the loser's finisher type before his rival
    // runs in.
    if (W.hasManager() && !W.factionNamed() && L.feuds() && W.feudFlagNo()) {
        if (game.dice.draw(2) == 1) {
            finish(r, kManagerSavesTheWinner, L);
            r.say(kLoserRivalRunsIn);
            finish(r, kJustEnoughLeftFinish, W);
        } else {
            r.say(kLoserRivalWaitsOutside);
            finish(r, kNoOptionFinish, W);
        }
        r.win(kWinsTheMatch);
    } else if (W.hasFaction() && !L.factionNamed() && W.feuds() && L.feudFlagNo()) {
        // Drawn before the finish; the chosen post-win script is said only after r.win.
        const bool first = game.dice.draw(2) == 1;
        finish(r, kJoinedHitFinish, W);
        r.win(kWinsTheMatch);
        if (first)
            r.say(kWinnerRivalClearsTheFaction);
        else
            r.say(kFactionOverpowersTheLoser);
    } else if (W.feuds() && L.feuds() && W.rival() != L.name() && L.rival() != W.name() && W.rival() != L.rival()) {
        if (game.dice.draw(2) == 1) {
            r.say(kLoserRivalBeatsHimOutside);
            finish(r, kCountsTheThreeFinish, W);
            r.win(kWinsTheMatch);
            r.say(kBothPoundOnTheLoser);
        } else {
            finish(r, kCountsTheThreeFinish, W);
            r.win(kWinsTheMatch);
            r.say(kBothRivalsBrawl);
        }
    } else if (W.feuds() && L.feudFlagNo()) {
        if (game.dice.draw(2) == 1) {
            finish(r, kTapsOutFinish, W);
            r.win(kWinsTheMatch);
            r.say(kBrawlInTheAisle);
        } else {
            // The rival's attack disqualifies the loser: the title stays where it is.
            r.say(kWinnerRivalCausesTheDq);
            r.say(kWinsByDisqualificationLine);
            r.result(kDefeatsByDq);
        }
    } else if (L.feuds() && W.feudFlagNo()) {
        if (game.dice.draw(2) == 1) {
            r.say(kLoserRivalComesOut);
            // Slot 2's commentary throws the knuckles "to" the winner.
            const bool slot2 = &W.slot.wrestler == &game.night.wrestler2;
            r.say(slot2 ? kBrassKnucklesToTheWinner : kBrassKnucklesThrown);
            r.say(kBrassKnucklesFinish);
            r.say(kRefereeCountsTheThree);
        } else {
            // kRefereeSendsTheRivalBack ends with its own three count, so the win follows without
            // a finish table.
            r.say(kRefereeSendsTheRivalBack);
        }
        r.win(kWinsTheMatch);
    } else {
        finish(r, kTapsOutFinish, W);
        r.win(kWinsTheMatch);
    }
}

}  // namespace

// Chooses between the two scripts as facefinish does: an outside feud by either man selects the
// feud script.
void heelfinish(game::Game& game, Report& r, const Corner& W, const Corner& L) {
    if (outsideFeud(W, L) || outsideFeud(L, W))
        withOutsideFeuds(game, r, W, L);
    else
        withoutOutsideFeuds(game, r, W, L);
}

}  // namespace matches::singles
