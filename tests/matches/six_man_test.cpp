/*
 * Runs six-man tag matches end to end: SixManGame writes six picks and two team names into the
 * show's card, each test queues dice draws, play() runs the match, and the winner code, script
 * lines, result caption and morale are read back. Picks 1 to 3 form The Iron Pact and picks 4 to 6
 * Night Crew, as the morale checks bear out. An optional coin draw of 2 comes first, then two
 * draws of 3 pick the members the script names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match_fixture.h"
#include "support/roster_rows.h"

using testing_support::addWrestler;

namespace {

using match_testing::Lines;
using match_testing::MatchGame;

const char* kNames[] = {"Rex Calder", "Dunmore", "Ty Orne", "Lou Barr", "Mo Hale", "Jo Kett"};

struct SixManGame : MatchGame {
    // Flags of picks 1 to 6, "yes"/"no"; finisher types likewise.
    explicit SixManGame(std::vector<std::string> pushed = {"no", "no", "no", "no", "no", "no"},
                        std::vector<std::string> types = {"p", "p", "p", "p", "p", "p"}) {
        define("6 Man Tag", "None");
        auto& card = game.show.sixmantag;
        for (int k = 0; k < 6; ++k) {
            std::string name = kNames[k];
            // Nine fields per pick, with the pushed flag last; the finisher is the name plus "
            // Driver", which is why the script reads "the Mo Hale Driver".
            card.insert(card.end(), {name, "60", "50", name + " Driver", types[k], "50", "no", "no", pushed[k]});
            addWrestler(game, {.names = name, .pop = "60", .tagteam = "no", .morale = "50"});
        }
        // The team names follow all 54 pick fields, team 1 first; the header and result caption
        // are built from them.
        card.push_back("The Iron Pact");
        card.push_back("Night Crew");
    }
};

// Traced: row 3 pushes Dunmore of team 1 while team 2 reads all "no", so team 1 wins with no coin.
// In row 5 both teams have a "yes", in row 6 team 2 holds an empty flag, and in row 8 "Yes" is not
// "yes", so each falls back on the coin.
TEST(SixMan, ATeamWinsOutrightWhenOneOfItsMenIsPushedAndTheOthersFlagsAllReadNo) {
    struct Case {
        std::vector<std::string> pushed;
        int coin;  // 0: no coin
        const char* code;
    };
    const Case cases[] = {
        {{"no", "no", "no", "no", "no", "no"}, 1, "1"},
        {{"no", "no", "no", "no", "no", "no"}, 2, "2"},
        {{"no", "yes", "no", "no", "no", "no"}, 0, "1"},
        {{"no", "no", "no", "no", "no", "yes"}, 0, "2"},
        {{"yes", "yes", "yes", "yes", "no", "no"}, 2, "2"},
        {{"yes", "no", "no", "no", "", "no"}, 2, "2"},   // a flag neither "yes" nor "no" blocks team 1
        {{"no", "no", "no", "yes", "", "no"}, 0, "2"},
        {{"Yes", "no", "no", "no", "no", "no"}, 1, "1"},
    };
    for (const Case& c : cases) {
        SixManGame g(c.pushed);
        // The coin, when there is one, is queued ahead of the two draws of 3 that pick the members
        // named in the script.
        if (c.coin) g.dice.then(2, c.coin);
        g.dice.then(3, 1).then(3, 1);
        g.play();
        EXPECT_EQ(g.game.night.whowins, c.code) << testing::PrintToString(c.pushed);
        EXPECT_EQ(g.result(), std::string(c.code) == "1" ? "The Iron Pact defeat Night Crew"
                                                         : "Night Crew defeat The Iron Pact");
    }
}

TEST(SixMan, TheScriptIsToldFromTheWinningSideWithTheHeaderTeamOneFirst) {
    // Mo Hale, pick 5, is the one pushed man, so Night Crew win and the story is told from their
    // side; his finisher type "s" turns the fall into a tap-out, and member 2 of each team, Mo
    // Hale and Dunmore, meet in it.
    SixManGame g({"no", "no", "no", "no", "yes", "no"}, {"p", "p", "p", "p", "s", "p"});
    g.dice.then(3, 3).then(3, 2);  // the mistake by member 3, the fall by member 2
    g.play();
    EXPECT_EQ(g.report(), (Lines{
                              "The Iron Pact vs Night Crew",
                              "All six men start this one off in the ring at once!",
                              "Night Crew clear the ring of The Iron Pact!",
                              "The bell rings, and the match begins!",
                              "Night Crew take control in the early going with some frequent tags!",
                              "But a mistake by Jo Kett allows The Iron Pact to turn the momentum!",
                              "The Iron Pact wear down Night Crew now!",
                              "A hot tag brings Night Crew back in it!",
                              "Mo Hale gets Dunmore in the Mo Hale Driver!",
                              "Dunmore taps out!",
                              "Night Crew win the match!",
                          }));
    EXPECT_EQ(g.game.night.match1, g.report());
    EXPECT_EQ(g.game.results.row(1).match.caption, "Night Crew defeat The Iron Pact");
}

TEST(SixMan, AFinisherTypeOfPGivesThePinAndMoraleMovesByOneUnbounded) {
    SixManGame g({"yes", "no", "no", "no", "no", "no"});
    auto& t = g.game.roster.table;
    // Morale starts at the edges, 100 and 0, to show the change of one is not clamped: winners Rex
    // Calder and Dunmore gain one, losers Lou Barr and Mo Hale lose one.
    t[1].morale = "100";
    t[4].morale = "0";
    t.remove(6);  // Jo Kett has left: no row to change
    g.dice.then(3, 1).then(3, 1);
    g.play();
    const Lines& r = g.report();
    ASSERT_EQ(r.size(), 11u);
    EXPECT_EQ(r[8], "Rex Calder gets the Rex Calder Driver on Lou Barr!");
    EXPECT_EQ(r[9], "He gets the 3 count!");
    EXPECT_EQ(g.morale("Rex Calder"), "101");
    EXPECT_EQ(g.morale("Dunmore"), "51");
    EXPECT_EQ(g.morale("Lou Barr"), "-1");
    EXPECT_EQ(g.morale("Mo Hale"), "49");
    EXPECT_EQ(g.morale("Jo Kett"), "(none)");
}

}  // namespace
