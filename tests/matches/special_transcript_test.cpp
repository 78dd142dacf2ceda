#include <gtest/gtest.h>

#include <string>

#include "special_fixture.h"
#include "transcript.h"

namespace {

using match_testing::expectTranscript;
using match_testing::SpecialGame;

TEST(SpecialTranscript, ACageMatchUnderEscapeRules) {
    SpecialGame g;
    g.card({.name = "Rex Calder", .ringstyle = "Technical Wrestler", .faceheel = "Heel"},
           {.name = "Dunmore", .ringstyle = "High Flyer", .finishertype = "s"});
    g.managers("Vera Stroud", "None");
    g.titleOnTheLine("Dunmore");
    // Rex Calder by the coin, Dunmore opens, a superplex, no splash.
    g.dice.then(2, 1).then(2, 2).then(2, 1).then(2, 2).then(2, 1).then(3, 1).then(2, 2).then(3, 1).then(2, 1);
    g.play();
    expectTranscript("special_escape_cage.txt", g);
}

TEST(SpecialTranscript, ACageMatchUnderInsideRules) {
    SpecialGame g;
    g.game.world.info[shell::settings::profile] = "2";
    g.card({.name = "Rex Calder", .ringstyle = "Big Man", .finishertype = "s", .pop = "30"},
           {.name = "Dunmore", .ringstyle = "Cruiserweight", .pop = "92"});
    g.push({"Rex Calder"});
    // Rex Calder opens; his splash, then Dunmore's dive.
    g.dice.then(2, 1).then(2, 2).then(2, 1).then(3, 1).then(2, 1).then(3, 1).then(2, 2);
    g.play();
    expectTranscript("special_inside_cage.txt", g);
}

TEST(SpecialTranscript, ALadderMatch) {
    SpecialGame g("Ladder Match");
    g.card({.name = "Rex Calder", .ringstyle = "Cruiserweight"},
           {.name = "Dunmore", .ringstyle = "Technical Wrestler", .finishertype = "s"});
    g.titleOnTheLine("Rex Calder");
    // Dunmore by the coin; Rex Calder opens, Dunmore comes back.
    g.dice.then(2, 2).then(2, 1).then(2, 1).then(2, 2);
    g.dice.then(2, 2).then(2, 2).then(2, 1).then(2, 1).then(2, 1).then(2, 2).then(3, 3).then(2, 1).then(2, 2);
    g.play();
    expectTranscript("special_ladder.txt", g);
}

TEST(SpecialTranscript, AHardcoreMatch) {
    SpecialGame g("Hardcore Match");
    g.card({.name = "Rex Calder", .ringstyle = "Hardcore"}, {.name = "Dunmore", .ringstyle = "High Flyer"});
    g.push({"Rex Calder"});
    // Dunmore opens; the advantage passes three times; the tables and a piledriver.
    g.dice.then(2, 2).then(2, 1).then(2, 2).then(2, 1).then(2, 2).then(2, 2).then(2, 1).then(2, 2).then(2, 1);
    g.dice.then(2, 1).then(2, 2).then(3, 2);
    g.play();
    expectTranscript("special_hardcore.txt", g);
}

TEST(SpecialTranscript, ANoDisqualificationMatch) {
    SpecialGame g("No Disqualification");
    g.card({.name = "Rex Calder"}, {.name = "Dunmore", .ringstyle = "Powerful", .finishertype = "s"});
    g.push({"Dunmore"});
    // Dunmore opens, Rex Calder comes back and holds the advantage at the end.
    g.dice.then(2, 2).then(2, 1).then(2, 1);
    g.dice.then(3, 2).then(2, 2).then(3, 3).then(2, 1).then(2, 2).then(2, 1).then(2, 2).then(2, 2).then(2, 2);
    g.play();
    expectTranscript("special_no_dq.txt", g);
}

}  // namespace
