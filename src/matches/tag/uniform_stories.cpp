/*
 * Tells a tag team match whose sides are each of one alignment. tagteam2 picks the face or heel
 * story table by the alignment of the winning side's first man, slot 1 or slot 3. situations then
 * tests the four feud situations in turn on one Report. For each one that holds, it draws a coin
 * for variant 1 or 2 and calls that story with the winners' finisher types. Stories share openings
 * and finishes through helpers such as faceD1, faceB and heelA, and each one says the win line,
 * some adding an aftermath.
 */
#include <string>

#include "game/game.h"
#include "matches/engine/match_lines.h"
#include "matches/engine/report.h"
#include "matches/tag/face_winner_lines.h"
#include "matches/tag/finish.h"
#include "matches/tag/heel_winner_lines.h"
#include "matches/tag/tag_script.h"

namespace matches::tag {

namespace {

// The finisher types of the winning side's first and second man.
struct Finishers {
    // a holds slot 1's or slot 3's type, and b the partner's, from slot 2 or slot 4.
    std::string a, b;
};

using Story = void (*)(Report&, const Finishers&);

// Face winners, by the feud situation: only the winners feud (A), only the
// losers (B), both (C), neither (D).
void faceD1(Report& r, const Finishers& f) {
    // The partner's type, b, ends this story; faceA1 reuses it whole and adds the blindside.
    r.say(kHotTag);
    finish(r, f.b, kHotTagPin, kHotTagSubmission);
    r.win(kTeamWinsTheMatch);
}
void faceA1(Report& r, const Finishers& f) {
    faceD1(r, f);
    r.say(kBlindsidedAfterTheWin);
}
void faceA2(Report& r, const Finishers& f) {
    r.say(kGoodTeamWork);
    finish(r, f.a, kGoodTeamWorkPin, kGoodTeamWorkSubmission);
    r.win(kTeamWinsTheMatch);
    r.say(kRivalsOutOfNowhere);
}
// Shared by both B variants, which differ only in their last line.
void faceB(Report& r, const Finishers& f) {
    r.say(kBackAndForth);
    finish(r, f.a, kBackAndForthPin, kBackAndForthSubmission);
    r.win(kTeamWinsTheMatch);
    r.say(kLosersRivalsArrive);
}
void faceB1(Report& r, const Finishers& f) {
    faceB(r, f);
    r.say(kLosersLeave);
}
void faceB2(Report& r, const Finishers& f) {
    faceB(r, f);
    r.say(kLosersBrawlTheirRivals);
}
// No finish call, so the finisher types go unused; fixed cover and count lines end it.
void faceC1(Report& r, const Finishers&) {
    r.say(kEightMenBrawl);
    r.say(kFaceCoverAfterTheBrawl);
    r.say(kAndRefereeMakes3Count);
    r.win(kTeamWinsTheMatch);
}
void faceC2(Report& r, const Finishers& f) {
    r.say(kCoverBrokenUp);
    finish(r, f.b, kCoverBrokenUpPin, kCoverBrokenUpSubmission);
    r.win(kTeamWinsTheMatch);
}
void faceD2(Report& r, const Finishers& f) {
    r.say(kRaceForTheTag);
    finish(r, f.a, kRaceForTheTagPin, kRaceForTheTagSubmission);
    r.win(kTeamWinsTheMatch);
}

// Heel winners, by the same situations.
void heelA(Report& r, const Finishers& f) {
    r.say(kWeaponBehindTheBack);
    finish(r, f.a, kWeaponBehindTheBackPin, kWeaponBehindTheBackSubmission);
    r.win(kTeamWinsTheMatch);
}
void heelA1(Report& r, const Finishers& f) {
    heelA(r, f);
    r.say(kMetHalfWay);
}
void heelA2(Report& r, const Finishers& f) {
    heelA(r, f);
    r.say(kQuickExit);
}
void heelB1(Report& r, const Finishers& f) {
    r.say(kNobodyThere);
    finish(r, f.b, kNobodyTherePin, kNobodyThereSubmission);
    r.win(kTeamWinsTheMatch);
    r.say(kWalkAwayLaughing);
}
void heelB2(Report& r, const Finishers& f) {
    r.say(kDestroyedOutside);
    finish(r, f.a, kDestroyedOutsidePin, kDestroyedOutsideSubmission);
    r.win(kTeamWinsTheMatch);
}
// Like faceC1: the brawl and a fixed cover, with no finisher type read.
void heelC1(Report& r, const Finishers&) {
    r.say(kEightMenBrawl);
    r.say(kHeelCoverAfterTheBrawl);
    r.say(kAndRefereeMakes3Count);
    r.win(kTeamWinsTheMatch);
}
void heelC2(Report& r, const Finishers& f) {
    r.say(kDistraction);
    finish(r, f.a, kDistractionPin, kDistractionSubmission);
    r.win(kTeamWinsTheMatch);
    r.say(kEscapeThisTime);
}
// Says the double-teaming and the win, with no finish lines whatever the finisher types.
void heelD1(Report& r, const Finishers&) {
    r.say(kDoubleTeaming);
    r.win(kTeamWinsTheMatch);
}
void heelD2(Report& r, const Finishers& f) {
    r.say(kNoTagMade);
    finish(r, f.b, kNoTagMadePin, kNoTagMadeSubmission);
    r.win(kTeamWinsTheMatch);
}

// Situations A to D, variants 1 and 2.
using Stories = Story[4][2];
// Rows follow the situation numbers 0 to 3 that holds tests, and columns the variant.
constexpr Stories kFaceStories = {{faceA1, faceA2}, {faceB1, faceB2}, {faceC1, faceC2}, {faceD1, faceD2}};
constexpr Stories kHeelStories = {{heelA1, heelA2}, {heelB1, heelB2}, {heelC1, heelC2}, {heelD1, heelD2}};

// Each situation is tested on its own, so a match can tell two stories: one
// of A, B or C, and D when the winners' rival team bears the losers' name.
void situations(game::Game& game, bool side1, const Stories& stories) {
    auto& n = game.night;
    const std::string& winners = side1 ? n.inafeud1 : n.inafeud3;
    const std::string& losers = side1 ? n.inafeud3 : n.inafeud1;
    const std::string& winnersRivals = side1 ? game.show.feudingwith1 : game.show.feudingwith2;
    const std::string& losersName = side1 ? game.lineup.team2name : game.lineup.team1name;
    // True when the rival is neither wrestler3 nor wrestler4.
    auto outside = [&n](const std::string& rival) { return rival != n.wrestler3 && rival != n.wrestler4; };
    auto holds = [&](int situation) {
        switch (situation) {
        // A and B each need exactly one "yes" and C needs two, so at most one of them holds; D's
        // first clause rules all three out, but its second can hold beside any of them.
        case 0: return winners == "yes" && losers == "no";
        case 1: return winners == "no" && losers == "yes";
        case 2:
            // C reads slots 1 and 3 directly, so the winning side does not matter; if both feud
            // but either rival names wrestler3 or wrestler4 and D fails too, no story is told.
            return n.inafeud1 == "yes" && n.inafeud3 == "yes" && outside(n.feudingwith1) && outside(n.feudingwith2);
        default: return (n.inafeud1 == "no" && n.inafeud3 == "no") || winnersRivals == losersName;
        }
    };
    const Finishers f{side1 ? n.finishertype1 : n.finishertype3, side1 ? n.finishertype2 : n.finishertype4};
    Report r(game, matchContext(game));
    for (int situation = 0; situation < 4; ++situation) {
        if (!holds(situation)) continue;
        // A draw of 1 picks variant 1 and any other value picks variant 2; each situation that
        // holds draws its own coin.
        const int variant = game.dice.draw(2);
        stories[situation][variant == 1 ? 0 : 1](r, f);
    }
}

}  // namespace

void tagteam2(game::Game& game) {
    auto& n = game.night;
    // A whowins other than "1" or "2", or a first man neither "Face" nor "Heel", tells nothing,
    // yet the match is filed.
    if (n.whowins == "1") {
        if (n.faceheel1 == "Face") situations(game, true, kFaceStories);
        if (n.faceheel1 == "Heel") situations(game, true, kHeelStories);
    }
    if (n.whowins == "2") {
        if (n.faceheel3 == "Face") situations(game, false, kFaceStories);
        if (n.faceheel3 == "Heel") situations(game, false, kHeelStories);
    }
    putintomatchlist(game);
}

}  // namespace matches::tag
