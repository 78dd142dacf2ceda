/*
 * Tests the singles match front and the singles morale changer. The front picks the winner from
 * the push list or a coin, writes the opening exchange by ring style, and sets the feud flags; the
 * morale changer moves morale and pop and may file an upset complaint. SinglesGame seeds three
 * roster rows, books slots 1 to 3 and defines a Singles match with no stipulation. Dice are queued
 * with then() in the exact order the code draws them: the winner coin first, then the opening, the
 * no contest's lines and the stipulation script. A draw out of order changes both the text and the
 * winner.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match_fixture.h"
#include "matches/engine/fronts.h"
#include "support/roster_rows.h"

using testing_support::addWrestler;

namespace {

using match_testing::Lines;
using match_testing::Man;
using match_testing::MatchGame;

// Slot 3 holds Sam Veitch, who is booked only with a name; the push cases treat him as the
// referee. Slots 1 and 2 start with an empty alignment.
struct SinglesGame : MatchGame {
    SinglesGame() {
        addWrestler(game, {.names = "Rex Calder", .pop = "60", .tagteam = "no", .morale = "50"});
        addWrestler(game, {.names = "Dunmore", .pop = "60", .tagteam = "no", .morale = "50"});
        addWrestler(game, {.names = "Sam Veitch", .pop = "60", .tagteam = "no", .morale = "50"});
        // Alignments that have no finish of their own: the report ends with
        // what the front wrote, and the finish draws nothing.
        book(1, {.name = "Rex Calder", .ringstyle = "Big Man", .faceheel = ""});
        book(2, {.name = "Dunmore", .ringstyle = "Hardcore", .faceheel = ""});
        book(3, {.name = "Sam Veitch"});
        define("Singles", "None");
        // "Old Foe" is the opponent left standing when no singles feud is found, so the feud cases
        // expect it back with the flag "no".
        for (int s = 1; s <= 2; ++s) game.night.slot(s).feudingwith = "Old Foe";
    }
    // The advantage coin and the two line coins of the opening exchange.
    void opening(int advantage = 1, int line = 1, int comeback = 1) {
        // then(2, v) queues a two-way draw that returns v. Advantage 1 gives slot 1 the opening
        // and 2 gives slot 2, as the ring style tests trace.
        dice.then(2, advantage).then(2, line).then(2, comeback);
    }
    // The quietest run of the script the front hands over to: for these two
    // ring styles the ladder match takes four coins, the no-disqualification
    // match always nine draws.
    void stipulationDraws() {
        // With the stipulation "None" nothing is queued, since the front draws no script.
        const std::string& stipulation = game.booking.stipulation.text;
        if (stipulation == "Ladder Match") dice.then(2, 2).then(2, 1).then(2, 1).then(2, 1);
        if (stipulation == "No Disqualification")
            dice.then(3, 1).then(2, 1).then(3, 1).then(2, 1).then(2, 2).then(2, 1).then(2, 1).then(2, 2).then(2, 1);
    }
};

// Joins gtest's Test to the fixture so TEST_F bodies reach its members directly.
struct Singles : ::testing::Test, SinglesGame {};

TEST(SinglesFront, WinnerFromThePushListElseACoin) {
    struct Case {
        std::vector<std::string> pushes;
        const char* stipulation;
        // The whowins codes are "1" and "2" for the slot that wins and "b" for a no contest.
        int coin;  // 0: no coin is drawn
        const char* code;
        const char* result;
    };
    const Case cases[] = {
        {{}, "None", 1, "1", "Rex Calder defeats Dunmore"},
        {{}, "None", 2, "2", "Dunmore defeats Rex Calder"},
        {{"Rex Calder"}, "None", 0, "1", "Rex Calder defeats Dunmore"},
        {{"Someone", "Dunmore"}, "None", 0, "2", "Dunmore defeats Rex Calder"},
        {{"Rex Calder", "Dunmore"}, "None", 0, "b", "Rex Calder vs Dunmore - No Contest"},
        {{"Dunmore", "Rex Calder"}, "None", 0, "b", "Rex Calder vs Dunmore - No Contest"},
        {{"Rex Calder", "Dunmore", "Rex Calder"}, "None", 0, "1", "Rex Calder defeats Dunmore"},
        {{"Rex Calder", "Rex Calder"}, "None", 0, "1", "Rex Calder defeats Dunmore"},
        // Two pushed men with a stipulation: a coin between them.
        {{"Rex Calder", "Dunmore"}, "Ladder Match", 2, "2", "Dunmore defeats Rex Calder"},
        {{"Dunmore", "Rex Calder"}, "No Disqualification", 1, "1", "Rex Calder defeats Dunmore"},
        // A pushed referee counts for nothing.
        {{"Sam Veitch"}, "Ladder Match", 2, "2", "Dunmore defeats Rex Calder"},
    };
    // Each case builds a fresh fixture, so no queued dice or pushes leak into the next case.
    for (const Case& c : cases) {
        SinglesGame g;
        g.define("Singles", c.stipulation);
        g.push(c.pushes);
        // The winner coin comes before the opening coins. Queuing it after them would hand the
        // advantage coin's value to the winner draw.
        if (c.coin) g.dice.then(2, c.coin);
        g.opening();
        // A no contest adds one draw between the opening and the stipulation script.
        if (std::string(c.code) == "b") g.dice.then(2, 1);  // the no contest's lines
        g.stipulationDraws();
        g.play();
        EXPECT_EQ(g.game.night.whowins, c.code) << c.stipulation << " " << testing::PrintToString(c.pushes);
        EXPECT_EQ(g.game.results.row(1).match.caption, c.result) << testing::PrintToString(c.pushes);
    }
}

// Trace of opening(2, 1, 2): advantage 2 lets Dunmore's Hardcore line open the match, and comeback
// 2 gives Rex Calder's Big Man reversal. The show fields then list the man who came back first.
TEST_F(Singles, OpeningExchangeByRingStyleLeavesTheAdvantageOnTheManWhoCameBack) {
    push({"Rex Calder"});
    opening(2, 1, 2);  // Dunmore opens, Rex Calder comes back
    play();
    EXPECT_EQ(report(), (Lines{
                            "Rex Calder vs Dunmore",
                            "Dunmore takes the fight straight to the outside, using everything he can behind the "
                            "referee's back!",
                            "Rex Calder with some big forearm shots reverses control of this match!",
                        }));
    EXPECT_EQ(game.show.first, "Rex Calder");
    EXPECT_EQ(game.show.style1, "Big Man");
    EXPECT_EQ(game.show.second, "Dunmore");
    EXPECT_EQ(game.show.style2, "Hardcore");
}

TEST_F(Singles, TwoMenOfOneStyleGetTheSameStyleComeback) {
    // This overrides the night's style after booking, so both men read as Big Man and the comeback
    // line comes from the same-style set.
    game.night.ringstyle2 = "Big Man";
    push({"Rex Calder"});
    opening(1, 2, 1);
    play();
    EXPECT_EQ(report(), (Lines{"Rex Calder vs Dunmore", "Rex Calder takes control with a barrage of forearms!",
                               "But Dunmore withstands the offense and hits back with some forearms of his own!"}));
}

// Brawler gets no line and takes no draw, so only two coins are queued. In the first run,
// advantage 1 gives Rex Calder no opening line and coin 1 picks Dunmore's comeback.
TEST_F(Singles, ARingStyleOutsideTheEightGetsNoLineAndNoDraw) {
    game.night.ringstyle1 = "Brawler";
    push({"Rex Calder"});
    dice.then(2, 1).then(2, 1);  // Rex Calder opens: no opening line; Dunmore's comeback
    play();
    EXPECT_EQ(report(), (Lines{"Rex Calder vs Dunmore", "Dunmore hits back with raw streetfighting!"}));

    SinglesGame g;
    g.game.night.ringstyle1 = "Brawler";
    g.push({"Rex Calder"});
    // Here Dunmore opens with coin 2. Rex Calder's comeback prints nothing, yet show.first still
    // moves to him.
    g.dice.then(2, 2).then(2, 2);  // Dunmore opens; Rex Calder's comeback has no line
    g.play();
    EXPECT_EQ(g.report(), (Lines{"Rex Calder vs Dunmore", "Dunmore gets in early with some bar-fight brawling!"}));
    EXPECT_EQ(g.game.show.first, "Rex Calder");
}

// Feud rows take a slot and four names; rows with the last two names empty are singles feuds. Each
// man is matched in either of the first two places.
TEST(SinglesFront, FeudFlagsFromSinglesFeudsOnly) {
    struct Feud {
        int slot;
        const char *a, *b, *c, *d;
    };
    struct Case {
        const char* what;
        std::vector<Feud> feuds;
        const char *flag1, *opponent1, *flag2, *opponent2;
    };
    const Case cases[] = {
        {"no feuds", {}, "no", "Old Foe", "no", "Old Foe"},
        {"with each other", {{2, "Dunmore", "Rex Calder", "", ""}}, "yes", "Dunmore", "yes", "Rex Calder"},
        {"with others", {{1, "Ty Orne", "Rex Calder", "", ""}, {5, "Dunmore", "Lou Barr", "", ""}},
         "yes", "Ty Orne", "yes", "Lou Barr"},
        {"a tag feud does not count", {{3, "Rex Calder", "Ty Orne", "Lou Barr", "Mo Hale"}},
         "no", "Old Foe", "no", "Old Foe"},
        {"the last slot tested wins", {{1, "Rex Calder", "Ty Orne", "", ""}, {4, "Lou Barr", "Rex Calder", "", ""}},
         "yes", "Lou Barr", "no", "Old Foe"},
    };
    for (const Case& c : cases) {
        SinglesGame g;
        for (const Feud& f : c.feuds) g.feud(f.slot, f.a, f.b, f.c, f.d);
        g.push({"Rex Calder"});
        g.opening();
        g.play();
        auto& n = g.game.night;
        EXPECT_EQ(n.inafeud1, c.flag1) << c.what;
        EXPECT_EQ(n.feudingwith1, c.opponent1) << c.what;
        EXPECT_EQ(n.inafeud2, c.flag2) << c.what;
        EXPECT_EQ(n.feudingwith2, c.opponent2) << c.what;
    }
}

TEST(SinglesMorale, WinnerUpLoserDownAndTheUpsetComplaint) {
    struct Case {
        const char* code;
        const char *popWinner, *popLoser;  // card draw values
        const char *moraleWinner, *moraleLoser;
        // Card pops come from the booking and decide the upset. Roster pops start at 49 for the
        // winner and 95 for the loser, and only the winner's can change.
        const char *wantWinner, *wantLoser, *wantPop;  // the winner's roster draw value starts at 49
        const char* news;
    };
    // Plain win: +3 and -1 morale, so 50 becomes 53 and 49. Codes "b" and "r" change nothing.
    // Morale is clamped to 0 to 100, and an empty morale reads as 0. The rows pin the upset
    // bounds: the winner's card pop must be 25 to below 50. A loser above 80 gives "put over"
    // (+18, -21, pop +10); above 90 gives "job to" (+23, -31, pop +15). 24.9, 50 and 80 all fall
    // outside.
    const Case cases[] = {
        {"1", "60", "60", "50", "50", "53", "49", "49", nullptr},
        {"2", "60", "60", "50", "50", "53", "49", "49", nullptr},
        {"b", "30", "95", "50", "50", "50", "50", "49", nullptr},
        {"r", "30", "95", "50", "50", "50", "50", "49", nullptr},
        {"1", "60", "60", "99", "0", "100", "0", "49", nullptr},
        {"1", "60", "60", "52.5", "", "55.5", "0", "49", nullptr},
        {"1", "25", "90.5", "50", "50", "73", "19", "64", "job to"},
        {"1", "49.9", "90", "50", "50", "68", "29", "59", "put over"},
        {"1", "30", "80.5", "50", "50", "68", "29", "59", "put over"},
        {"1", "30", "80", "50", "50", "53", "49", "49", nullptr},
        {"1", "50", "95", "50", "50", "53", "49", "49", nullptr},
        {"1", "24.9", "95", "50", "50", "53", "49", "49", nullptr},
        {"1", "30", "95", "90", "10", "100", "0", "64", "job to"},
    };
    for (const Case& c : cases) {
        MatchGame g;
        // Every code but "2" books Rex Calder in slot 1, so "b" and "r" still name him the winner.
        bool one = std::string(c.code) != "2";
        const char* winner = one ? "Rex Calder" : "Dunmore";
        const char* loser = one ? "Dunmore" : "Rex Calder";
        addWrestler(g.game, {.names = winner, .pop = "49", .tagteam = "no", .morale = c.moraleWinner});
        addWrestler(g.game, {.names = loser, .pop = "95", .tagteam = "no", .morale = c.moraleLoser});
        g.book(one ? 1 : 2, {.name = winner, .pop = c.popWinner});
        g.book(one ? 2 : 1, {.name = loser, .pop = c.popLoser});
        g.game.night.whowins = c.code;
        // This calls the changer directly on whowins without playing the match, so no dice are
        // queued.
        matches::singlesmoralechanger(g.game);
        std::string what = std::string(c.code) + " " + c.popWinner + " over " + c.popLoser;
        EXPECT_EQ(g.morale(winner), c.wantWinner) << what;
        EXPECT_EQ(g.morale(loser), c.wantLoser) << what;
        EXPECT_EQ(g.pop(winner), c.wantPop) << what;
        EXPECT_EQ(g.pop(loser), "95") << what;
        Lines news;
        if (c.news)
            news.push_back(std::string(loser) + " has complained about having to " + c.news + " " + winner + ".");
        EXPECT_EQ(g.game.news.newslist, news) << what;
    }
}

// 30 against 95 is a job-to upset, so +23 reaches both rows named Rex Calder: 50 becomes 73 and 10
// becomes 33. The loser has no roster row, yet the complaint is still written with his booked
// name.
TEST(SinglesMorale, EveryRowOfANameChangesAndAMissingNameStillComplains) {
    MatchGame g;
    addWrestler(g.game, {.names = "Rex Calder", .pop = "60", .tagteam = "no", .morale = "50"});
    addWrestler(g.game, {.names = "Rex Calder", .pop = "60", .tagteam = "no", .morale = "10"});
    g.book(1, {.name = "Rex Calder", .pop = "30"});
    g.book(2, {.name = "Gone Man", .pop = "95"});
    g.game.night.whowins = "1";
    matches::singlesmoralechanger(g.game);
    auto& t = g.game.roster.table;
    EXPECT_EQ(t[1].morale, "73");
    EXPECT_EQ(t[2].morale, "33");
    EXPECT_EQ(t[0].morale, "50");  // the placeholder row is never touched
    EXPECT_EQ(g.game.news.newslist, Lines{"Gone Man has complained about having to job to Rex Calder."});
}

}  // namespace
