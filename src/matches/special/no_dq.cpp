/*
 * Tells a no-disqualification match as one report: a fight at ringside, a trip into the crowd and
 * back, a chair, and one of four endings. Each spot, turnaround and extra coin can pass the
 * advantage through swapadvantage, so who is on offence at the end depends on every earlier draw.
 * holderwins then decides which ending fits. The winner code is read from the night as it stands,
 * and nothing here draws it.
 */
#include <span>
#include <string>

#include "game/game.h"
#include "matches/engine/match_lines.h"
#include "matches/special/stipulation_start.h"
#include "matches/special/no_dq_lines.h"
#include "matches/special/stipulation_scripts.h"

namespace matches::special {

namespace {

using Lines = std::span<const std::string_view>;

void outside(game::Game& game, Report& r) {
    r.say(kFightToTheOutside);
    // One draw picks the same row in all three ringside tables, so the attack, its landing and its
    // reversal match. For example, a draw of 2 gives row 1, the ring post.
    const size_t k = static_cast<size_t>(game.dice.draw(3) - 1);
    spot(game, r, kRingsideAttacks[k], kRingsideAttacksLand[k], Lines(&kRingsideAttacksReversed[k], 1));
    switch (game.dice.draw(3)) {
        case 1:
            spot(game, r, kWhipTowardsTheBarrier, kBackIntoTheBarrier, kSafetyBarrierReversed);
            break;
        case 2:
            spot(game, r, kOverToTheAnnounceTable, kHeadIntoTheTable, kHeadIntoTheTableBlocked);
            break;
        default:
            // The steps spot has no lead line, so its blocked lines open the failed attempt
            // themselves.
            spot(game, r, {}, kHeadIntoTheSteps, kHeadIntoTheStepsBlocked);
            break;
    }
}

void crowdandchair(game::Game& game, Report& r) {
    r.say(kOverTheBarrier);
    turnaround(game, r, kAttackedClimbingOver);
    r.say(kIntoTheCrowd);
    spot(game, r, {}, kBackTowardsTheBarrier, kBackToTheBarrierReversed);
    r.say(kBackToRingside);
    if (game.dice.draw(2) == 2) {
        r.say(kForearmsClimbingBack);
        swapadvantage(game);
    }
    r.say(kChairFolded);
    if (game.dice.draw(2) == 1) {
        r.say(kChairTakenAway);
        swapadvantage(game);
    } else {
        r.say(kChairAcrossTheBack);
    }
    r.say(kDestroyedWithTheChair);
}

}  // namespace

void nodq(game::Game& game) {
    Report r(game, matchContext(game));
    outside(game, r);
    crowdandchair(game, r);

    // Only the finisher type exactly "p" gives the pin lines; any other type gives the submission.
    const Lines finisher =
        game.night.slot(winnerslot(game)).finishertype == "p" ? Lines(kNoDqPin) : Lines(kNoDqSubmission);
    const bool onOffence = holderwins(game);
    const bool first = game.dice.draw(2) == 1;
    if (onOffence && first) {
        r.say(kBackInTheRingNow);
        r.say(finisher);
    } else if (onOffence) {
        r.say(kAnnounceTablePiledriver);
    } else if (first) {
        r.say(kAnnounceTableBackBodyDrop);
    } else {
        r.say(kChairTurnedOnTheLoser);
        r.say(finisher);
    }
    r.win(kWinsTheMatch);
    r.result(kDefeats);
    r.file();
}

}  // namespace matches::special
