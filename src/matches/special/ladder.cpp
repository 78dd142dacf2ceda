/*
 * Plays out a ladder match in a fixed order of phases. First the ladder is fetched, then come two
 * corner whips, the ladder as a weapon, a move off the ladder, a high spot, and the climb. Last,
 * the winner takes the belt. Each phase reads show.style1 for the man on offence afresh, after the
 * swapadvantage, turnaround and spot calls of the phase before. climb also reads style2 for the
 * man on defence.
 */
#include <string>

#include "game/game.h"
#include "matches/engine/match_lines.h"
#include "matches/special/stipulation_start.h"
#include "matches/special/ladder_lines.h"
#include "matches/special/stipulation_scripts.h"

namespace matches::special {

namespace {

// True for the two wrestler styles, which share their branches in offtheladder, highspot and
// climb.
bool wrestler(const std::string& style) { return style == "Basic Wrestler" || style == "Technical Wrestler"; }

void ladderfetched(game::Game& game, Report& r) {
    r.say(kLadderFetched);
    // On a coin of 1 the ladder hits the fetcher, swapadvantage is called, and the phase returns
    // early with its own back-in line.
    if (game.dice.draw(2) == 1) {
        r.say(kLadderInTheFace);
        swapadvantage(game);
        r.say(kLadderAndManBackIn);
        return;
    }
    r.say(kLadderSlideDodged);
    const std::string& style = game.show.style1;
    // After the dodge, Basic Wrestler, Cruiserweight and High Flyer get a coin between the
    // slingshot and the apron splash. Every other style, Technical Wrestler included, gets
    // kLadderBrutality.
    if (style == "Basic Wrestler" || style == "Cruiserweight" || style == "High Flyer") {
        if (game.dice.draw(2) == 1) {
            r.say(kLadderSlingshot);
        } else {
            r.say(kLadderLaidOutside);
            // A second coin decides the apron splash; only a miss swaps the advantage.
            if (game.dice.draw(2) == 1) {
                r.say(kApronSplashLands);
            } else {
                r.say(kApronSplashMissed);
                swapadvantage(game);
            }
        }
    } else {
        r.say(kLadderBrutality);
    }
    r.say(kManAndLadderBackIn);
}

void offtheladder(game::Game& game, Report& r) {
    const std::string style = game.show.style1;
    // Cruiserweight chooses by coin between a leg drop and a corner drop. Wrestlers and High Flyer
    // choose between an elbow drop and being suplexed off an early climb. Any other style only
    // tells the double axe handle, with no reversal.
    if (style == "Cruiserweight") {
        if (game.dice.draw(2) == 1) {
            r.say(kLadderLegDrop);
            turnaround(game, r, kLegDropMissed);
        } else {
            r.say(kCornerLadderDrop);
            turnaround(game, r, kCornerLadderDropMissed);
        }
    } else if (wrestler(style) || style == "High Flyer") {
        if (game.dice.draw(2) == 1) {
            r.say(kLadderElbowDrop);
            turnaround(game, r, kElbowDropMissed);
        } else {
            r.say(kEarlyClimbSuplexed);
            swapadvantage(game);
        }
    } else {
        r.say(kDoubleAxeHandle);
    }
}

void highspot(game::Game& game, Report& r) {
    const std::string style = game.show.style1;
    if (style == "Cruiserweight") {
        // 1 and 2 pick the face buster and the moonsault; any other value gives the top-rope face
        // buster spot.
        switch (game.dice.draw(3)) {
            case 1:
                r.say(kLadderFaceBuster);
                break;
            case 2:
                r.say(kLadderMoonsault);
                turnaround(game, r, kMoonsaultKneed);
                break;
            default:
                r.say(kTopRopeChair);
                spot(game, r, {}, kTopRopeFaceBusterLands, kTopRopeFaceBusterMissed);
                break;
        }
    } else if (style == "High Flyer") {
        if (game.dice.draw(2) == 1) {
            r.say(kLadderTopSplash);
            turnaround(game, r, kLadderTopSplashKneed);
        } else {
            r.say(kTopRopeSplash);
            turnaround(game, r, kTopRopeSplashMissed);
        }
    } else if (wrestler(style)) {
        // Wrestler styles choose by coin between the suplex spot and the leg trap. Any style not
        // matched above gets kLadderSlam.
        if (game.dice.draw(2) == 1)
            spot(game, r, kLadderSuplexSetUp, kLadderSuplexLands, kLadderSuplexReversed);
        else
            r.say(kLegInTheLadder);
    } else {
        r.say(kLadderSlam);
    }
}

// Always ends with the advantage on the man who was on defence.
void climb(game::Game& game, Report& r) {
    r.say(kClimbForTheBelt);
    // The block is chosen by the defender's style, and that style is read before the climber's.
    const std::string defence = game.show.style2;
    if (defence == "Cruiserweight")
        r.say(kSpringboardAtTheLadder);
    else if (defence == "High Flyer")
        r.say(kTopRopeAtTheLadder);
    else if (wrestler(defence))
        r.say(kClimbTheOtherSide);
    else
        r.say(kPushTheLadder);

    const std::string climber = game.show.style1;
    // A wrestler on defence decides the fall himself by coin, so the climber's style counts only
    // when the defender is not a wrestler.
    if (wrestler(defence))
        r.say(game.dice.draw(2) == 1 ? std::span<const std::string_view>(kSuplexOffTheTop)
                                     : std::span<const std::string_view>(kKnockedOffTheTop));
    else if (climber == "Cruiserweight")
        r.say(kFallOverTheRopes);
    else if (wrestler(climber) || climber == "High Flyer")
        r.say(kFallOntoTheRopes);
    else
        r.say(kFallOntoTheMat);
    swapadvantage(game);
}

}  // namespace

void laddermatch(game::Game& game) {
    Report r(game, matchContext(game));
    ladderfetched(game, r);
    r.say(kCornerWhip);
    spot(game, r, {}, kWhipLands, kWhipReversed);
    r.say(kOtherCornerWhip);
    spot(game, r, {}, kWhipLands, kWhipReversed);
    spot(game, r, kLadderCharge, kLadderBeating, kLadderTakenAway);
    offtheladder(game, r);
    highspot(game, r);
    climb(game, r);

    // When holderwins is false, the loser is shown climbing first and being pushed off before the
    // belt lines.
    if (!holderwins(game)) r.say(kLoserClimbs);
    // The winner takes the belt whatever is on the line; the title check
    // follows the belt's last line.
    std::span<const std::string_view> belt = kBeltAfterTheLoserIsOut;
    // A winner whose finishertype is "p" gets the finisher version; any other type sends the loser
    // outside first.
    if (game.night.slot(winnerslot(game)).finishertype == "p") belt = kBeltAfterTheFinisher;
    // All but the last belt line go to say and the last goes to win, so win always carries the
    // taking of the belt.
    r.say(belt.first(belt.size() - 1));
    r.win(belt.back());
    r.result(kDefeats);
    r.file();
}

}  // namespace matches::special
