/*
 * Plays a singles match and a tag team match from booking to result under scripted dice. It
 * compares what the player reads of each, the report, the result caption and the news, with a
 * recorded transcript through expectTranscript. Each test adds roster rows, books card slots,
 * defines the match and its extra, sets feuds or a push, scripts the dice, then plays.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/roster_rows.h"
#include "transcript.h"

using testing_support::addWrestler;

namespace {

using match_testing::expectTranscript;
using match_testing::Man;
using match_testing::MatchGame;

TEST(Transcript, ASinglesMatchUnderScriptedDice) {
    MatchGame g;
    addWrestler(g.game, {.names = "Rex Calder", .pop = "30", .tagteam = "no", .morale = "60"});
    addWrestler(g.game, {.names = "Dunmore", .pop = "92", .tagteam = "no", .morale = "70"});
    addWrestler(g.game, {.names = "Sam Veitch", .pop = "60", .tagteam = "no", .morale = "50"});
    // The popularity in the booking agrees with the roster row: 30 for Rex Calder, 92 for Dunmore.
    g.book(1, {.name = "Rex Calder", .ringstyle = "Cruiserweight", .faceheel = "Face", .finisher = "Calder Drop",
               .pop = "30"});
    g.book(2, {.name = "Dunmore", .ringstyle = "Technical Wrestler", .faceheel = "Heel", .finisher = "Grave Lock",
               .finishertype = "s", .pop = "92"});
    g.book(3, {.name = "Sam Veitch", .faceheel = "Heel", .finisher = "Veitch Bomb"});
    g.define("Singles", "Special Guest Referee");
    g.feud(2, "Dunmore", "Sam Veitch");
    g.dice.then(2, 1).then(2, 2).then(2, 2).then(2, 1);  // Rex Calder wins; Dunmore opens
    g.play();
    expectTranscript("singles_match.txt", g);
}

TEST(Transcript, ATagMatchUnderScriptedDice) {
    MatchGame g;
    for (const char* n : {"Rex Calder", "Dunmore", "Ty Orne", "Lou Barr"})
        addWrestler(g.game, {.names = n, .pop = "60", .tagteam = "no", .morale = "50"});
    // Mo Hale and Jo Kett share a roster tag team but are not booked; the feud below names them
    // against Dunmore and Rex Calder.
    addWrestler(g.game, {.names = "Mo Hale", .pop = "60", .tagteam = "Dark Tide", .morale = "50"});
    addWrestler(g.game, {.names = "Jo Kett", .pop = "60", .tagteam = "Dark Tide", .morale = "50"});
    g.book(1, {.name = "Rex Calder", .tagteam = "Iron Pact"});
    g.book(2, {.name = "Dunmore", .tagteam = "Iron Pact"});
    g.book(3, {.name = "Ty Orne"});
    g.book(4, {.name = "Lou Barr", .tagteam = "Night Crew"});
    g.define("Tag Team", "None");
    g.feud(1, "Mo Hale", "Jo Kett", "Dunmore", "Rex Calder");
    g.push({"Ty Orne"});
    g.dice.then(2, 2).then(2, 1);  // side 2 wins; the first story of a win over a feuding side
    g.play();
    expectTranscript("tag_match.txt", g);
}

}  // namespace
