/*
 * Plays out a hardcore match after the special front: a fixed brawl with coin-picked branches,
 * then one of two finishes. brawl tells the fight outside, the weapons and a first table spot.
 * hardcore then either gives the winner his finisher or goes to tablefinish, which picks the table
 * move from show.style1. Every path calls win, and only after that come the result line and the
 * filing.
 */
#include <span>
#include <string>

#include "game/game.h"
#include "matches/engine/match_lines.h"
#include "matches/special/stipulation_start.h"
#include "matches/special/hardcore_brawl_lines.h"
#include "matches/special/stipulation_scripts.h"

namespace matches::special {

namespace {

using Lines = std::span<const std::string_view>;

void brawl(game::Game& game, Report& r) {
    r.say(game.dice.draw(2) == 1 ? Lines(kBrawlInTheAisle) : Lines(kBrawlAroundTheRing));
    if (game.dice.draw(2) == 1) {
        r.say(kWhipIntoTheBarrier);
        turnaround(game, r, kBarrierReversed);
    } else {
        r.say(kWhipIntoTheSteps);
        turnaround(game, r, kStepsReversed);
    }
    r.say(kIntoTheCrowdAndBack);
    if (game.dice.draw(2) == 1)
        r.say(kFireExtinguisher);
    else
        swapadvantage(game);
    r.say(kSteelChairFetched);
    turnaround(game, r, kSteelChairTaken);
    r.say(kChairAcrossTheBack);
    spot(game, r, {}, kChairShot, kChairShotMissed);
    r.say(kWeaponsIntoTheRing);
    spot(game, r, {}, kTrashCan, kTrashCanReversed);
    r.say(oneof(game, kLidOrStick));
    r.say(kTableInTheCorner);
    spot(game, r, kWhipTowardsTheTable, kThroughTheTable, kThroughTheTableReversed);
}

// Through the second table: the man on offence wins with a move of his
// style, or misses and loses.
void tablefinish(game::Game& game, Report& r) {
    r.say(kAnotherTable);
    const std::string style = game.show.style1;
    // When holderwins is false the man on offence misses, and the defender wins. A Cruiserweight
    // misses a leg drop, High Flyer and Hardcore miss a splash, and every other style misses an
    // elbow drop.
    if (!holderwins(game)) {
        r.say(kOnTheTableToTheTopRope);
        if (style == "Cruiserweight")
            r.say(kTableLegDropMissed);
        else if (style == "High Flyer" || style == "Hardcore")
            r.say(kTableSplashMissed);
        else
            r.say(kTableElbowDropMissed);
        r.say(kThroughTheTableAlone);
        r.win(kDefenderWinsTheMatch);
        return;
    }
    // The elbow drop is the default, so Basic Wrestler and any style not named below end with it.
    Lines finish = kTableElbowDrop;
    if (style == "Cruiserweight") {
        finish = game.dice.draw(2) == 1 ? Lines(kTableLegDrop) : Lines(kTableSplash);
    } else if (style == "High Flyer") {
        finish = kTableSplash;
    } else if (style == "Technical Wrestler") {
        finish = kTableSuperplex;
    } else if (style == "Hardcore") {
        const Lines finishes[] = {kTableSplash, kTablePiledriver, kTableDdt};
        // draw(3) is used here as 1 to 3, so subtracting one gives an index 0 to 2 into the three
        // Hardcore finishes.
        finish = finishes[game.dice.draw(3) - 1];
    }
    r.say(finish);
    r.win(kHolderWinsTheMatch);
}

}  // namespace

void hardcore(game::Game& game) {
    Report r = specialfront(game, WhoOpens::afterTheHeader);
    brawl(game, r);

    // Whether the tables finish it is this match's own business, kept here
    // and in no store that another match reads.
    const bool submission = game.night.slot(winnerslot(game)).finishertype == "s";
    // The finisher ending needs all three: a winner whose finishertype is not "s", a coin of 1,
    // and holderwins. If any one fails, the match goes through the second table.
    if (!submission && game.dice.draw(2) == 1 && holderwins(game)) {
        r.say(kHardcoreFinisher);
        r.win(kWinsTheMatch);
    } else {
        tablefinish(game, r);
    }
    r.result(kDefeats);
    r.file();
}

}  // namespace matches::special
