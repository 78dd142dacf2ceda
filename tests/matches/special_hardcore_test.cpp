/*
 * Tests the hardcore match script from the brawl to the finish. The Hardcore fixture sets the
 * stipulation, pushes Rex Calder to win, and can queue a quiet brawl: an opener draw and nine
 * coins under which the advantage never passes, giving 18 brawl lines after the header. The finish
 * then takes either the finisher or a table, chosen by the winner's finisher type, a coin and who
 * is on offence. The table finish tells a move by the style of the man on offence. Tests read the
 * report from fixed indexes, so their checks depend on the quiet brawl always being 18 lines long.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "special_fixture.h"

namespace {

using match_testing::Lines;
using match_testing::SpecialGame;

// Rex Calder pushed to win; the man of card slot `opener` on offence, and a
// brawl in which the advantage never passes (18 lines after the header).
struct Hardcore : SpecialGame {
    // The stipulation passed to SpecialGame picks the hardcore script, and the push makes Rex
    // Calder the winner in every test here.
    Hardcore() : SpecialGame("Hardcore Match") { push({"Rex Calder"}); }
    void quietBrawl(int opener) {
        // An opener of 1 or 2 puts that card slot on offence for the whole quiet brawl.
        dice.then(2, opener);
        // Coins chosen so no exchange is reversed. A passing coin at any step changes the lines
        // and can shift every later index.
        for (int coin : {1, 1, 2, 1, 2, 1, 1, 1, 1}) dice.then(2, coin);
    }
};

// Every coin that can pass the advantage passes it: six times, so the opener
// holds it at the end.
TEST(HardcoreMatch, TheBrawlPassesTheAdvantageAtMostSixTimes) {
    Hardcore g;
    // A submission finisher sends the finish to the tables without a coin, and a Big Man gets the
    // elbow-drop table finish.
    g.card({.name = "Rex Calder", .ringstyle = "Big Man", .finishertype = "s"}, {.name = "Dunmore"});
    g.dice.then(2, 1);
    for (int coin : {2, 1, 1, 2, 1, 2, 2, 2, 2}) g.dice.then(2, coin);
    g.play();
    EXPECT_EQ(g.report(), (Lines{
                              "Rex Calder vs Dunmore",
                              "The bell rings and the two start brawling around the ring!",
                              "And now they take the fight to the outside!",
                              "Rex Calder irish whips Dunmore into the barrier!",
                              "Dunmore reverses it and sends Rex Calder back first into the barrier!",
                              "Dunmore throws Rex Calder over the barrier, and the two brawl into the crowd!",
                              "But Rex Calder fights his way back and throws Dunmore over the barrier!",
                              "Rex Calder gets a steel chair from on the outside!",
                              "But Dunmore catches him with a boot to the mid-section and takes the chair for himself!",
                              "Dunmore cracks the chair across the back of Rex Calder!",
                              "Dunmore swings the chair at Rex Calder but hits the ring post instead!",
                              "Rex Calder takes the chair and hits Dunmore across the head!",
                              "Rex Calder sends Dunmore into the ring!",
                              "Rex Calder fetches some weapons from under the ring and puts them into the ring!",
                              "While Rex Calder gets in the ring, Dunmore hits him in the head with a trash can!",
                              "Dunmore hits Rex Calder with a kendo stick!",
                              "Dunmore goes outside and pulls a table from under the ring!",
                              "He slides it into the ring!",
                              "Dunmore props the table up in the corner!",
                              "Dunmore irish whips Rex Calder towards the table!",
                              "But Rex Calder reverses it and sends Dunmore crashing through the table!",
                              "Rex Calder goes outside and gets another table!",
                              "He sets it up in the ring!",
                              "Rex Calder lies Dunmore on the table!",
                              "Rex Calder goes to the second turnbuckle!",
                              "And he hits Dunmore with an elbow drop through the table!",
                              "He makes the cover!",
                              "The referee counts the 3!",
                              "Rex Calder wins the match!",
                          }));
    // result() and the first results row both record Rex Calder's win.
    EXPECT_EQ(g.result(), "Rex Calder defeats Dunmore");
    EXPECT_EQ(g.game.results.row(1).match.caption, "Rex Calder defeats Dunmore");
}

// A submission finisher always goes to the tables; any other finisher type
// takes a coin, and the finisher ends it only for a winner on offence.
TEST(HardcoreMatch, FinisherOrTableByFinisherTypeCoinAndAdvantage) {
    const Lines finisher = {"Rex Calder gets the Calder Drop on Dunmore!", "The referee makes the 3 count!",
                            "Rex Calder wins the match!", "Rex Calder has won the Second Title!"};
    const Lines rexTable = {"Rex Calder goes outside and gets another table!", "He sets it up in the ring!",
                            "Rex Calder lies Dunmore on the table!"};
    const Lines dunmoreTable = {"Dunmore goes outside and gets another table!", "He sets it up in the ring!",
                                "Dunmore lies Rex Calder on the table, and goes to the top rope!"};
    struct Case {
        const char* finishertype;
        int opener;
        int coin;  // 0: no coin
        const Lines& finish;
    };
    // An "s" type takes no coin and goes to the table of the man on offence. Any other type,
    // including "S" and the empty one, takes a coin. On 1 that gives the finisher if Rex Calder is
    // on offence and Dunmore's table if not; on 2 it gives Rex Calder's table.
    const Case cases[] = {
        {"s", 1, 0, rexTable},       {"s", 2, 0, dunmoreTable}, {"p", 1, 1, finisher},
        {"p", 2, 1, dunmoreTable},   {"p", 1, 2, rexTable},     {"", 1, 1, finisher},
        {"S", 1, 1, finisher},       {"S", 1, 2, rexTable},
    };
    for (const Case& c : cases) {
        Hardcore g;
        g.card({.name = "Rex Calder", .ringstyle = "Powerful", .finishertype = c.finishertype},
               {.name = "Dunmore", .ringstyle = "Powerful"});
        // Dunmore holds the title, so every case ends with Rex Calder winning it, whichever finish
        // leads there.
        g.titleOnTheLine("Dunmore");
        g.quietBrawl(c.opener);
        if (c.coin) g.dice.then(2, c.coin);
        g.play();
        // Skips the header and the 18 quiet-brawl lines.
        Lines told = g.after(19);
        // Table cases check only the first three table lines, because the trimmed length follows
        // the expected list.
        told.resize(c.finish.size());
        const std::string why = std::string(c.finishertype) + " opener " + std::to_string(c.opener);
        EXPECT_EQ(told, c.finish) << why;
        EXPECT_EQ(g.report().back(), "Rex Calder has won the Second Title!") << why;
        EXPECT_EQ(g.champion(), "Rex Calder") << why;
        EXPECT_EQ(g.result(), "Rex Calder defeats Dunmore") << why;
    }
}

// Through the table: the man on offence wins by a move of his style, or
// misses by his style and loses.
TEST(HardcoreMatch, TableFinishesByTheStyleOfTheManOnOffence) {
    struct Case {
        const char* style;
        int opener;
        std::vector<std::pair<int, int>> draws;
        Lines finish;  // after "He sets it up in the ring!"
    };
    // Rex Calder's finisher is "s", so every case goes to the table, and both men share the style,
    // so the opener decides whose move is told. A Cruiserweight takes a coin between the leg drop
    // and the splash, and a Hardcore man takes a draw of three among splash, piledriver and DDT.
    // Other styles take no draw. With Dunmore on offence he always misses and loses; his miss is
    // also chosen by style, with no draw.
    const Case cases[] = {
        {"Cruiserweight", 1, {{2, 1}},
         {"Rex Calder lies Dunmore on the table, and goes to the top rope!",
          "Rex Calder hits the leg drop off the top rope onto Dunmore and through the table!",
          "Rex Calder makes the cover!", "The referee makes the 3 count!", "Rex Calder wins the match!"}},
        {"Cruiserweight", 1, {{2, 2}},
         {"Rex Calder lies Dunmore on the table and goes to the top rope!",
          "Rex Calder jumps off the top rope with a splash and sends Dunmore through the table!",
          "Rex Calder makes the cover!", "The referee makes the 3 count!", "Rex Calder wins the match!"}},
        {"High Flyer", 1, {},
         {"Rex Calder lies Dunmore on the table and goes to the top rope!",
          "Rex Calder jumps off the top rope with a splash and sends Dunmore through the table!",
          "Rex Calder makes the cover!", "The referee makes the 3 count!", "Rex Calder wins the match!"}},
        {"Technical Wrestler", 1, {},
         {"Rex Calder sits Dunmore on the top rope!",
          "Rex Calder also goes to the top rope, and sets Dunmore up for a suplex!",
          "He superplexes Dunmore through the table!", "He makes the cover!", "The referee makes the 3 count!",
          "Rex Calder wins the match!"}},
        {"Hardcore", 1, {{3, 1}},
         {"Rex Calder lies Dunmore on the table and goes to the top rope!",
          "Rex Calder jumps off the top rope with a splash and sends Dunmore through the table!",
          "Rex Calder makes the cover!", "The referee makes the 3 count!", "Rex Calder wins the match!"}},
        {"Hardcore", 1, {{3, 2}},
         {"Rex Calder puts Dunmore onto the table!",
          "Rex Calder stands on top of the table, and sets Dunmore up for a piledriver!",
          "Rex Calder piledrives Dunmore through the table!", "He makes the cover!", "The referee counts the 3!",
          "Rex Calder wins the match!"}},
        {"Hardcore", 1, {{3, 3}},
         {"Rex Calder puts Dunmore onto the table!",
          "Rex Calder stands on top of the table, and sets Dunmore up for a DDT!",
          "Rex Calder DDT's Dunmore through the table!", "He makes the cover!", "The referee counts the 3!",
          "Rex Calder wins the match!"}},
        {"Old Heavyweight", 1, {},
         {"Rex Calder lies Dunmore on the table!", "Rex Calder goes to the second turnbuckle!",
          "And he hits Dunmore with an elbow drop through the table!", "He makes the cover!",
          "The referee counts the 3!", "Rex Calder wins the match!"}},
        // Dunmore on offence, and the loser.
        {"Cruiserweight", 2, {},
         {"Dunmore lies Rex Calder on the table, and goes to the top rope!",
          "Dunmore goes for a leg drop, but Rex Calder has rolled out of the way!",
          "Dunmore goes crashing through the table!", "Rex Calder makes the cover!", "The referee makes the 3 count!",
          "Rex Calder wins the match!"}},
        {"Hardcore", 2, {},
         {"Dunmore lies Rex Calder on the table, and goes to the top rope!",
          "Dunmore goes for a splash, but Rex Calder has rolled out of the way!",
          "Dunmore goes crashing through the table!", "Rex Calder makes the cover!", "The referee makes the 3 count!",
          "Rex Calder wins the match!"}},
        {"High Flyer", 2, {},
         {"Dunmore lies Rex Calder on the table, and goes to the top rope!",
          "Dunmore goes for a splash, but Rex Calder has rolled out of the way!",
          "Dunmore goes crashing through the table!", "Rex Calder makes the cover!", "The referee makes the 3 count!",
          "Rex Calder wins the match!"}},
        {"Technical Wrestler", 2, {},
         {"Dunmore lies Rex Calder on the table, and goes to the top rope!",
          "Dunmore goes for an elbow drop, but Rex Calder has rolled out of the way!",
          "Dunmore goes crashing through the table!", "Rex Calder makes the cover!", "The referee makes the 3 count!",
          "Rex Calder wins the match!"}},
    };
    for (const Case& c : cases) {
        Hardcore g;
        g.card({.name = "Rex Calder", .ringstyle = c.style, .finishertype = "s"},
               {.name = "Dunmore", .ringstyle = c.style});
        g.quietBrawl(c.opener);
        for (auto [n, v] : c.draws) g.dice.then(n, v);
        g.play();
        // Index 21 skips the header, the 18 brawl lines and the two table set-up lines.
        EXPECT_EQ(g.after(21), c.finish) << c.style << " opener " << c.opener;
    }
}

// The table finish is this match's own affair: a rival team's name kept for
// a tag match, or a flag an earlier match left, is neither read nor changed.
TEST(HardcoreMatch, LeavesTheRivalTeamStoreAlone) {
    // A rival team's name, a one-letter flag and an empty string, each left in feudingwith1 before
    // play.
    for (const char* left : {"f", "The Night Crew", ""}) {
        Hardcore g;
        g.card({.name = "Rex Calder", .finishertype = "s"}, {.name = "Dunmore"});
        g.game.show.feudingwith1 = left;
        g.quietBrawl(1);
        g.play();
        // With an "s" finisher, the first line after the brawl is the table fetch, whatever
        // feudingwith1 held.
        EXPECT_EQ(g.after(19).front(), "Rex Calder goes outside and gets another table!") << left;
        EXPECT_EQ(g.game.show.feudingwith1, left);
    }
    // A pin finisher with coin 1 and Rex Calder on offence ends by the finisher. With no title on
    // the line, the last line is the win.
    Hardcore g;
    g.card({.name = "Rex Calder", .finishertype = "p"}, {.name = "Dunmore"});
    g.game.show.feudingwith1 = "The Night Crew";
    g.quietBrawl(1);
    g.dice.then(2, 1);
    g.play();
    EXPECT_EQ(g.report().back(), "Rex Calder wins the match!");
    // The rival-team name is left exactly as it was set.
    EXPECT_EQ(g.game.show.feudingwith1, "The Night Crew");
}

}  // namespace
