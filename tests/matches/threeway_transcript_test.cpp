#include <gtest/gtest.h>

#include <string>

#include "special_fixture.h"
#include "support/roster_rows.h"
#include "transcript.h"

using testing_support::addWrestler;

namespace {

using match_testing::expectTranscript;
using match_testing::MatchGame;
using match_testing::SpecialGame;

TEST(Transcript, ATripleThreatUnderScriptedDice) {
    MatchGame g;
    addWrestler(g.game, {.names = "Rex Calder", .pop = "60", .tagteam = "no", .morale = "50"});
    addWrestler(g.game, {.names = "Dunmore", .pop = "60", .tagteam = "no", .morale = "99"});
    addWrestler(g.game, {.names = "Sam Veitch", .pop = "60", .tagteam = "no", .morale = "0"});
    g.book(1, {.name = "Rex Calder", .ringstyle = "Technical Wrestler", .finisher = "Calder Drop"});
    g.book(2, {.name = "Dunmore", .ringstyle = "Powerful", .finisher = "Grave Lock", .finishertype = "s"});
    g.book(3, {.name = "Sam Veitch", .ringstyle = "Cruiserweight", .finisher = "Veitch Bomb"});
    g.define("Triple Threat", "None");
    g.push({"Rex Calder", "Sam Veitch"});
    // Dunmore wins the coin; Sam Veitch opens, Rex Calder takes over, then
    // Dunmore; ending 4, Sam Veitch stopped and made to tap out.
    g.dice.then(2, 2).then(6, 6).then(2, 1).then(2, 2).then(2, 2).then(6, 4);
    g.play();
    expectTranscript("threeway_triple_threat.txt", g);
}

// Every spot reversed: the advantage passes four times and comes back to the
// man who opened on it.
TEST(Transcript, ATripleCageForATitleUnderScriptedDice) {
    SpecialGame g("Triple Cage Match");
    g.card({.name = "Rex Calder", .ringstyle = "High Flyer"}, {.name = "Dunmore", .ringstyle = "Big Man"});
    g.titleOnTheLine("Dunmore");
    g.push({"Rex Calder"});
    g.dice.then(2, 1)                        // Rex Calder on offence
        .then(2, 2).then(2, 1)               // Dunmore opens, Rex Calder comes back
        .then(2, 1).then(2, 2)               // into the cage wall, reversed
        .then(2, 2)                          // the ladder, reversed
        .then(2, 2).then(2, 1)               // the ladder knocked, Dunmore hangs on
        .then(2, 2);                         // the trash can, reversed
    g.play();
    expectTranscript("threeway_triple_cage.txt", g);
}

TEST(Transcript, AHellInACellUnderScriptedDice) {
    SpecialGame g("Hell In A Cell");
    g.card({.name = "Rex Calder", .ringstyle = "Hardcore"}, {.name = "Dunmore", .ringstyle = "Cruiserweight"});
    g.dice.then(2, 2)                        // Dunmore on offence
        .then(2, 1)                          // Dunmore wins the coin
        .then(2, 2).then(2, 2)               // Rex Calder opens, Dunmore comes back
        .then(2, 2).then(2, 1)               // a head rubbed on the wall, reversed
        .then(4, 3);                         // the powerbomb reversed on the roof
    g.play();
    expectTranscript("threeway_hell_in_a_cell.txt", g);
}

}  // namespace
