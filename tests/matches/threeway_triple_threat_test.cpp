/*
 * Checks the triple threat from booking to report: how the winner comes from the push list or a
 * coin, how morale moves after it, how a six-sided draw sets the running order, how openings
 * follow ring styles, and how endings follow the draw and the finisher types, then the title
 * check. Each test builds TripleThreat, may push names, scripts the dice and plays. The scripts
 * rely on a fixed draw order: a two-sided coin only when the push list leaves the winner open, a
 * six-sided running order, one two-sided draw per man whose style is among the eight, then a
 * six-sided ending.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match_fixture.h"
#include "support/roster_rows.h"

using testing_support::addWrestler;

namespace {

using match_testing::Lines;
using match_testing::Man;
using match_testing::MatchGame;

// Slot order matters: whowins codes "1", "2" and "3" name A, B and C in that order.
const std::string A = "Rex Calder", B = "Dunmore", C = "Sam Veitch";

// A triple threat of A, B and C in card slots 1 to 3, their finishers named
// after them. A ring style outside the eight takes no opening draw.
struct TripleThreat : MatchGame {
    // Both vectors are read at indexes 0 to 2, so each needs three entries; the defaults take no
    // opening draws and give pinning finishers.
    explicit TripleThreat(const std::vector<std::string>& styles = {"Luchador", "Luchador", "Luchador"},
                          const std::vector<std::string>& types = {"p", "p", "p"}) {
        const std::string names[] = {A, B, C};
        for (int k = 0; k < 3; ++k) {
            // Every man starts at morale 50, which the tests below count from unless they
            // overwrite it.
            addWrestler(game, {.names = names[k], .pop = "60", .tagteam = "no", .morale = "50"});
            book(k + 1, {.name = names[k], .ringstyle = styles[k], .finisher = names[k] + " Driver",
                         .finishertype = types[k]});
        }
        define("Triple Threat", "None");
    }
};

TEST(TripleThreat, TheWinnerIsTheLoneOrLastPushedManElseACoinBetweenSlotsOneAndTwo) {
    struct Case {
        std::vector<std::string> push;
        int coin;  // 0: no coin is drawn
        const char* code;
        const char* result;
    };
    // Names match exactly: "rex calder" differs from A only in case and, like "Lou Barr", is of no
    // man here, so that case still ends with C. Two entries behave unlike one: {C, C} settles on C
    // with no coin, while {A, C} and {C, A} go to a coin between slots 1 and 2.
    const Case cases[] = {
        {{}, 1, "1", "Rex Calder defeats Dunmore and Sam Veitch"},
        {{}, 2, "2", "Dunmore defeats Rex Calder and Sam Veitch"},
        {{C}, 0, "3", "Sam Veitch defeats Rex Calder and Dunmore"},
        {{C, C}, 0, "3", ""},
        {{A, C}, 2, "2", ""},  // the second pushed man clears the first: the unpushed man may win
        {{C, A}, 1, "1", ""},
        {{B, C, A}, 0, "1", ""},  // of three, the last listed
        {{A, B, C}, 0, "3", ""},
        {{A, B, A}, 0, "1", ""},
        {{C, B, C}, 0, "3", ""},
        {{C, "Lou Barr", "rex calder"}, 0, "3", ""},  // names of no man here change nothing
        {{"Lou Barr"}, 2, "2", ""},
    };
    for (const Case& c : cases) {
        TripleThreat g;
        g.push(c.push);
        // The coin is drawn before both six-sided draws, which are 1 here: running order 123 and
        // ending draw 1.
        if (c.coin) g.dice.then(2, c.coin);
        g.dice.then(6, 1).then(6, 1);
        g.play();
        EXPECT_EQ(g.game.night.whowins, c.code) << testing::PrintToString(c.push);
        if (*c.result) {
            EXPECT_EQ(g.result(), c.result);
        }
    }
}

TEST(TripleThreat, TheWinnerGainsThreeUpToAHundredAndEachLoserLosesOneDownToNothing) {
    struct Case {
        const char *winnerBefore, *winnerAfter, *loserBefore, *loserAfter;
    };
    // Traced from the cases: 98 + 3 stops at 100; 120 falls to 100 when it wins but only to 119
    // when it loses; an empty morale counts as 0, so the winner reaches 3; −7 rises to −4 with no
    // floor, while a loser at −2 ends at 0.
    const Case cases[] = {
        {"50", "53", "50", "49"},
        {"98", "100", "0", "0"},
        {"100", "100", "120", "119"},  // a loser above 100 is not brought down to it
        {"120", "100", "0.5", "0"},
        {"", "3", "", "0"},
        {"-7", "-4", "-2", "0"},
    };
    for (const Case& c : cases) {
        TripleThreat g;
        // Every row is rewritten by name, so both losers start from the same value; pushing C then
        // removes the coin from the draws.
        for (auto& row : g.game.roster.table) row.morale = row.names == C ? c.winnerBefore : c.loserBefore;
        g.push({C});
        g.dice.then(6, 1).then(6, 1);
        g.play();
        EXPECT_EQ(g.morale(C), c.winnerAfter) << c.winnerBefore;
        EXPECT_EQ(g.morale(A), c.loserAfter) << c.loserBefore;
        EXPECT_EQ(g.morale(B), c.loserAfter) << c.loserBefore;
    }
}

TEST(TripleThreat, MoraleMovesOnEveryRowOfTheNameAndNeverOnThePlaceholder) {
    TripleThreat g;
    // A second row for Dunmore, at 10, checks that the loss reaches each row carrying the loser's
    // name: 50 to 49 and 10 to 9.
    addWrestler(g.game, {.names = B, .pop = "60", .tagteam = "no", .morale = "10"});
    // Row 0 comes before the fixture's three rows; it gets A's name but must stay at 50, while row
    // 1, A's own row, rises to 53.
    g.game.roster.table[0].names = A;
    g.dice.then(2, 1).then(6, 1).then(6, 1);
    g.play();
    std::vector<std::string> dunmore;
    for (auto& row : g.game.roster.table)
        if (row.names == B) dunmore.push_back(row.morale);
    EXPECT_EQ(dunmore, (std::vector<std::string>{"49", "9"}));
    EXPECT_EQ(g.game.roster.table[0].morale, "50");
    EXPECT_EQ(g.game.roster.table[1].morale, "53");
}

TEST(TripleThreat, TheRunningOrderTakesNamesAndStylesFromTheDrawnSlots) {
    // The six draws give the orders of slots 1 to 3 sorted as text, so draw 4 gives 231: B first,
    // C second, A third.
    const char* orders[] = {"123", "132", "213", "231", "312", "321"};
    for (int drawn = 1; drawn <= 6; ++drawn) {
        // These styles are outside the eight, so no opening draws come between the running order
        // and the ending.
        TripleThreat g({"Style A", "Style B", "Style C"});
        g.dice.then(2, 1).then(6, drawn).then(6, 1);
        g.play();
        const auto& s = g.game.show;
        std::string order;
        for (const std::string* name : {&s.first, &s.second, &s.third}) order += *name == A ? '1' : *name == B ? '2' : '3';
        EXPECT_EQ(order, orders[drawn - 1]);
        // Turns the slot digit into a letter: '2' gives 'A' + 1, so "Style B" must follow B into
        // whatever position he holds.
        EXPECT_EQ(s.style1, "Style " + std::string(1, char('A' + order[0] - '1')));
        EXPECT_EQ(s.style2, "Style " + std::string(1, char('A' + order[1] - '1')));
        EXPECT_EQ(s.style3, "Style " + std::string(1, char('A' + order[2] - '1')));
    }
}

// Running order 4: slot 2 opens, slot 3 takes over, slot 1 takes over last;
// each man's line follows his own style, and a style outside the eight
// draws nothing.
TEST(TripleThreat, EachOpeningFollowsTheStyleOfItsManInTheRunningOrder) {
    TripleThreat g({"Hardcore", "High Flyer", "Old Heavyweight"});
    // Coin 2 makes B the winner; running order 4; opening draws 2, 1 and 2 for B, C and A in
    // running order; ending 1.
    g.dice.then(2, 2).then(6, 4).then(2, 2).then(2, 1).then(2, 2).then(6, 1);
    g.play();
    EXPECT_EQ(Lines(g.report().begin(), g.report().begin() + 4),
              (Lines{"Rex Calder vs Dunmore vs Sam Veitch",
                     "Dunmore wastes no time at all, unloading with rapid offense on Sam Veitch and Rex Calder!",
                     "Sam Veitch gets himself into the match with some right hands!",
                     "Rex Calder is battered and bruised, but he takes on both Dunmore and Sam Veitch and delivers a "
                     "brutal beating to both men!"}));

    TripleThreat same({"Big Man", "Big Man", "Big Man"});
    // With one style for all three, each man's line differs only by his own draw: 2, 2 and 1 in
    // running order 123.
    same.dice.then(2, 1).then(6, 1).then(2, 2).then(2, 2).then(2, 1).then(6, 1);
    same.play();
    EXPECT_EQ(Lines(same.report().begin() + 1, same.report().begin() + 4),
              (Lines{"Rex Calder sees off the attacks of Dunmore and Sam Veitch, using his size to his advantage!",
                     "Dunmore manages to take control and keep it, using his massive weight to his advantage!",
                     "A barrage of forearms send Sam Veitch into control of the match now!"}));

    TripleThreat unknown({"", "big man", "Luchador"});
    unknown.dice.then(2, 1).then(6, 3).then(6, 1);
    unknown.play();
    EXPECT_EQ(unknown.report()[1], "And Rex Calder knocks Dunmore out of the ring!");
}

TEST(TripleThreat, EachEndingCastsTheLosersByTheDrawAndTestsOnlyItsAttackersFinisherTypes) {
    struct Case {
        const char* code;
        int drawn;
        std::vector<std::string> types;
        Lines finish;
    };
    // The ending comes from the draw together with the winner, as the notes on values 3 and 6 for
    // winner 3 show. Only the attacker's finisher type is read: "p" makes a cover and count, while
    // "s", "P" or an empty type makes a hold and a tap out.
    const Case cases[] = {
        {"1", 1, {"p", "s", "s"},
         {"And Rex Calder knocks Dunmore out of the ring!", "Rex Calder gets the Rex Calder Driver on Sam Veitch!",
          "Dunmore is struggling to get up on the outside!", "And the referee counts the 3!",
          "Rex Calder wins the match!"}},
        {"3", 1, {"p", "p", "s"},
         {"And Sam Veitch knocks Dunmore out of the ring!", "Sam Veitch gets Rex Calder in the Sam Veitch Driver!",
          "Dunmore tries to get back into the ring to break the hold!", "But Rex Calder taps out!",
          "Sam Veitch wins the match!"}},
        {"2", 2, {"p", "P", "p"},  // only "p" pins
         {"And Dunmore knocks Sam Veitch out of the ring!", "Dunmore gets Rex Calder in the Dunmore Driver!",
          "Sam Veitch tries to get back into the ring to break the hold!", "But Rex Calder taps out!",
          "Dunmore wins the match!"}},
        {"2", 5, {"p", "p", "s"},
         {"Rex Calder gets Dunmore out of the ring!", "And Rex Calder gets the Rex Calder Driver on Sam Veitch!",
          "Rex Calder makes the cover!", "But Dunmore gets back in the ring and breaks the count!",
          "Dunmore gets the Dunmore Driver on Rex Calder!", "The referee makes the 3 count!",
          "Dunmore wins the match!"}},
        {"1", 4, {"p", "p", "s"},
         {"Sam Veitch gets Dunmore in the Sam Veitch Driver!", "Rex Calder breaks the hold!",
          "Rex Calder gets the Rex Calder Driver on Sam Veitch!", "The referee counts the 3!",
          "Rex Calder wins the match!"}},
        {"1", 3, {"", "p", "s"},
         {"Dunmore gets the Dunmore Driver on Sam Veitch!", "Dunmore makes the cover!", "But Rex Calder makes the save!",
          "Rex Calder gets Dunmore in the Rex Calder Driver!", "Dunmore taps out!", "Rex Calder wins the match!"}},
        {"3", 3, {"s", "s", "p"},  // winner "3": value 3 plays ending 4
         {"Dunmore gets Rex Calder in the Dunmore Driver!", "Sam Veitch breaks the hold!",
          "Sam Veitch gets the Sam Veitch Driver on Dunmore!", "The referee counts the 3!",
          "Sam Veitch wins the match!"}},
        {"3", 6, {"p", "s", "s"},  // and value 6 ending 5
         {"Rex Calder gets Sam Veitch out of the ring!", "And Rex Calder gets the Rex Calder Driver on Dunmore!",
          "Rex Calder makes the cover!", "But Sam Veitch gets back in the ring and breaks the count!",
          "Sam Veitch gets Rex Calder in the Sam Veitch Driver!", "Rex Calder taps out!",
          "Sam Veitch wins the match!"}},
        {"2", 6, {"s", "s", "s"},
         {"Sam Veitch gets Dunmore out of the ring!", "And Sam Veitch gets Rex Calder in the Sam Veitch Driver!",
          "But Dunmore gets back in the ring and breaks the hold!", "Dunmore gets Sam Veitch in the Dunmore Driver!",
          "Sam Veitch taps out!", "Dunmore wins the match!"}},
    };
    for (const Case& c : cases) {
        TripleThreat g({"Luchador", "Luchador", "Luchador"}, c.types);
        // Pushing the man named by the code settles the winner with no coin, so the first draw is
        // the running order.
        g.push({std::string(c.code) == "1" ? A : std::string(c.code) == "2" ? B : C});
        g.dice.then(6, 1).then(6, c.drawn);
        g.play();
        Lines expected{"Rex Calder vs Dunmore vs Sam Veitch"};
        expected.insert(expected.end(), c.finish.begin(), c.finish.end());
        // The report must be the header plus the ending and nothing else, and night.match1 must
        // hold the same lines.
        EXPECT_EQ(g.report(), expected) << "winner " << c.code << ", draw " << c.drawn;
        EXPECT_EQ(g.game.night.match1, expected);
    }
}

// A winner in card slot 3 takes the title on the line like any other; the
// title line ends the report.
TEST(TripleThreat, TheTitleCheckFollowsTheWinningLine) {
    TripleThreat g;
    // Belt 2 is named, and the booked title on the line carries that name, so the match is for
    // belt 2 and A, a loser here, holds it.
    g.game.world.info[shell::settings::beltName(2)] = "Second Title";
    g.game.booking.titleonline.text = "Second Title";
    g.game.champions.holder(2).caption = A;
    g.push({C});
    g.dice.then(6, 1).then(6, 2);
    g.play();
    ASSERT_GE(g.report().size(), 2u);
    EXPECT_EQ(g.report()[g.report().size() - 2], "Sam Veitch wins the match!");
    EXPECT_EQ(g.report().back(), "Sam Veitch has won the Second Title!");
    EXPECT_EQ(g.game.champions.holder(2).caption, A);  // the champions screen changes at the end of the show
    EXPECT_EQ(g.game.results.row(1).match.caption, "Sam Veitch defeats Rex Calder and Dunmore");
    EXPECT_EQ(g.game.night.match1, g.report());
}

}  // namespace
