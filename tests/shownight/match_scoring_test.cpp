/*
 * Tests the show-night scoring functions on a `NightGame` fixture: the morale cut bands, the match
 * draw and entertainment totals, the main-event bonus, the critics' best and worst match lines,
 * and the injury draws and lengths. Every value is text, and `state::text` turns the numbers in
 * the cases into it. Dice are scripted with `dice.then(n, v)`, so each draw of n yields v in
 * order, and `remaining()` of zero shows every scripted draw was used.
 */
#include <gtest/gtest.h>

#include "night_fixture.h"
#include "shownight/injuries.h"
#include "shownight/match_scoring.h"
#include "state/value.h"
#include "support/roster_rows.h"

using testing_support::addWrestler;

namespace {

using night_test::NightGame;

struct ScoringTest : ::testing::Test, NightGame {};

// Morale 75 and above cuts nothing, 65 to 74 cuts 5, and 50 to 64 cuts 10. Morale 40 to 49 cuts
// 15, 30 cuts 20, 20 cuts 25 and 10 cuts 30; 9, 0 and negative morale all cut 40.
TEST(MoraleCut, BandsIncludeTheirLowerBound) {
    const std::pair<double, int> cases[] = {{100, 0}, {75, 0}, {74, 5}, {65, 5}, {64, 10}, {50, 10}, {49, 15},
                                            {40, 15}, {30, 20}, {20, 25}, {10, 30}, {9, 40},  {0, 40},  {-3, 40}};
    for (auto [morale, cut] : cases) EXPECT_EQ(shownight::moralecut(morale), cut) << morale;
}

TEST(ScoringCases, MatchDrawAndEntertainmentWithTheMoralePenalty) {
    struct Case {
        const char* what;
        const char* numtochoose;
        const char* stipulation;
        std::vector<std::array<const char*, 4>> slots;  // name, pop, ent, roster morale ("" not on the roster)
        const char* totalpop;
        const char* totalent;
        std::vector<const char*> entAfter;
    };
    // Draw is the whole part of the average pop: 71 and 80 give 75.5, kept as 75. Each slot's
    // entertainment is cut by its roster morale's band, so morale 64 takes 50 to 40. The total is
    // the whole part of the average, e.g. 60 + 55 + 60 + 60 = 235 over 4 is 58.75, kept as 58. The
    // guest referee's pop counts, (80 + 70 + 30) / 3 = 60, but his entertainment is neither
    // averaged nor cut.
    const Case cases[] = {
        {"whole part of the average draw", "2", "None", {{"A", "71", "50", "80"}, {"B", "80", "50", "80"}}, "75",
         "50", {"50", "50"}},
        {"morale 64 cuts 10", "2", "None", {{"A", "50", "60", "80"}, {"B", "50", "50", "64"}}, "50", "50",
         {"60", "40"}},
        {"a guest referee's draw counts, his entertainment not",
         "3",
         "Special Guest Referee",
         {{"A", "80", "60", "80"}, {"B", "70", "50", "80"}, {"R", "30", "90", "80"}},
         "60",
         "55",
         {"60", "50", "90"}},
        {"negative entertainment rounds down", "2", "None", {{"A", "50", "30", "5"}, {"B", "50", "30", "5"}}, "50",
         "-10", {"-10", "-10"}},
        {"a name off the roster keeps its entertainment", "2", "None", {{"A", "50", "60", "0"}, {"Nobody", "50", "60", ""}},
         "50", "40", {"20", "60"}},
        {"tag match of four", "4", "None",
         {{"A", "60", "60", "80"}, {"B", "60", "60", "70"}, {"C", "61", "60", "80"}, {"D", "60", "60", "80"}}, "60",
         "58", {"60", "55", "60", "60"}},
    };
    for (const Case& c : cases) {
        NightGame g;
        g.define("Singles", c.numtochoose, c.stipulation);
        // Starting from zero, the expected total draw is this match's draw alone.
        g.game.night.totalpop = "0";
        int k = 1;
        for (auto [name, pop, ent, morale] : c.slots) {
            // Only names given a morale get a roster row. The row's entertainment of 50 differs
            // from the slot's, so the cut shows it applies to the slot's value.
            if (*morale) addWrestler(g.game, {.names = name, .pop = pop, .ent = "50", .injury = "0", .morale = morale});
            g.slot(k++, name, pop, ent);
        }
        shownight::addpopent(g.game);
        EXPECT_EQ(g.game.night.totalpop, c.totalpop) << c.what;
        EXPECT_EQ(g.game.night.totalent, c.totalent) << c.what;
        for (size_t i = 0; i < c.entAfter.size(); ++i)
            EXPECT_EQ(g.game.night.slot(static_cast<int>(i) + 1).ent, c.entAfter[i]) << c.what << " slot " << i + 1;
    }
}

// The card's first entry has morale 40, which cuts 15, so its 60 becomes 45, while slot 1 keeps
// 100. The total entertainment is 45 + 60 + 60 + 60 + 60 + 61 = 346, over 6 kept as 57. The draw
// is 361 / 6, kept as 60.
TEST_F(ScoringTest, SixManTagUsesTheMoraleCopiedOntoItsCardAndNotTheSlots) {
    define("6 Man Tag", "6");
    addWrestler(game, {.names = "A",
                       .pop = "90",
                       .ent = "50",
                       .injury = "0",
                       .morale = "90"});  // roster morale differs from the card's
    slot(1, "A", "100", "100");
    sixman({{"A", "60", "60", "40"}, {"B", "60", "60", "80"}, {"C", "60", "60", "80"},
            {"D", "61", "60", "80"}, {"E", "60", "60", "80"}, {"F", "60", "61", "80"}},
           "Team One", "Team Two");
    shownight::addpopent(game);
    EXPECT_EQ(game.show.sixmantag[2], "45");
    EXPECT_EQ(game.night.totalpop, "60");
    EXPECT_EQ(game.night.totalent, "57");  // 346 / 6
    EXPECT_EQ(game.night.ent1, "100");
    // A six-man match is named by its two team names.
    shownight::bestworstmatch(game);
    EXPECT_EQ(game.lineup.bestmatch, "Critics are saying the match of the night at the last show was Team One vs Team Two.");
}

// 60 + 62 + 63 = 185, over 3 is kept unrounded as its text, and as the only match it is both best
// and worst.
TEST_F(ScoringTest, MatchQualityKeepsTheUnroundedQuotientAndOnlyStrictlyBetterReplaces) {
    define("Triple Threat", "3");
    slot(1, "A", "0", "60");
    slot(2, "B", "0", "62");
    slot(3, "C", "0", "63");
    shownight::bestworstmatch(game);
    EXPECT_EQ(game.lineup.bestmatchent, "61.6666666666667");
    EXPECT_EQ(game.lineup.worstmatchent, "61.6666666666667");
    EXPECT_EQ(game.lineup.bestmatch, "Critics are saying the match of the night at the last show was A vs B vs C.");
    EXPECT_EQ(game.lineup.worstmatch, "Critics are saying the worst match at the last show was A vs B vs C.");

    // The same quality read back from its text does not replace it.
    define("Singles", "2");
    // Setting this date changes the later critics' line from "the last show" to "the Pay Per
    // View".
    date("Sunday", "20", "September", "1998");
    slot(1, "D", "0", "61.6666666666667");
    slot(2, "E", "0", "61.6666666666667");
    shownight::bestworstmatch(game);
    EXPECT_EQ(game.lineup.bestmatch, "Critics are saying the match of the night at the last show was A vs B vs C.");

    // A guest referee is neither counted nor named.
    define("Singles", "3", "Special Guest Referee");
    // With the referee left out, D and E average 70, strictly above 61.67, so they become the best
    // match and only they are named.
    slot(1, "D", "0", "70");
    slot(2, "E", "0", "70");
    slot(3, "Ref", "0", "0");
    shownight::bestworstmatch(game);
    EXPECT_EQ(game.lineup.bestmatchent, "70");
    EXPECT_EQ(game.lineup.bestmatch, "Critics are saying the match of the night at the Pay Per View was D vs E.");
}

// Both "Hounds" partners share a team, so that side is named by it. Partners whose team is "None"
// are joined with "&". With only this match, the critics' line uses those side names.
TEST_F(ScoringTest, TagSidesAreNamedByTheirTeamOnlyWhenBothShareOne) {
    define("Tag Team", "4");
    slot(1, "A", "0", "50", "Hounds");
    slot(2, "B", "0", "50", "Hounds");
    slot(3, "C", "0", "50", "None");
    slot(4, "D", "0", "50", "None");
    EXPECT_EQ(game.night.sideName(1), "Hounds");
    EXPECT_EQ(game.night.sideName(2), "C & D");
    shownight::bestworstmatch(game);
    EXPECT_EQ(game.lineup.worstmatch, "Critics are saying the worst match at the last show was Hounds vs C & D.");
}

// The total draw starts at 100 and the expected change is added. Singles at 95 and 95 gain 50, 95
// and 94 gain 30, and 70 and 79 lose 75. A guest referee's pop moves the result: 80, 80 and 40
// lose 30, while 95, 95 and 100 gain 80. A Battle Royal gains nothing.
TEST(ScoringCases, MainEventBands) {
    struct Case {
        const char* type;
        std::vector<double> pops;  // slots, or the six-man card
        const char* stipulation;
        double change;
    };
    const Case cases[] = {
        {"Singles", {95, 95}, "None", 50},       {"Singles", {95, 94}, "None", 30},
        {"Singles", {85, 85}, "None", 15},       {"Singles", {80, 89}, "None", 0},
        {"Singles", {70, 79}, "None", -75},      {"Tag Team", {90, 90, 90, 90}, "None", 50},
        {"Tag Team", {90, 90, 90, 85}, "None", 30}, {"Tag Team", {90, 90, 90, 80}, "None", 0},
        {"Tag Team", {90, 90, 90, 75}, "None", 15}, {"Tag Team", {90, 90, 90, 70}, "None", 0},
        {"Tag Team", {70, 70, 70, 70}, "None", 0},  {"Tag Team", {70, 70, 70, 69}, "None", -75},
        {"Triple Threat", {90, 90, 90}, "None", 50}, {"Triple Threat", {90, 90, 70}, "None", 15},
        {"Triple Threat", {70, 70, 70}, "None", 0},  {"Triple Threat", {70, 70, 69}, "None", -75},
        {"6 Man Tag", {90, 90, 90, 90, 90, 90}, "None", 75}, {"6 Man Tag", {85, 85, 85, 85, 85, 85}, "None", 50},
        {"6 Man Tag", {80, 80, 80, 80, 80, 80}, "None", 30}, {"6 Man Tag", {75, 75, 75, 75, 75, 75}, "None", 15},
        {"6 Man Tag", {75, 75, 75, 75, 75, 74}, "None", -15}, {"6 Man Tag", {70, 70, 70, 70, 70, 49}, "None", -75},
        {"Singles", {80, 80, 40}, "Special Guest Referee", -30},
        {"Singles", {95, 95, 100}, "Special Guest Referee", 80},
        {"Triple Threat", {90, 90, 90}, "Special Guest Referee", 50},
        {"Battle Royal", {90, 90}, "None", 0},
    };
    for (const Case& c : cases) {
        NightGame g;
        // `numtochoose` is 2 in every case, yet a tag team's fourth pop changes the result, so the
        // slots read follow the match type and stipulation.
        g.define(c.type, "2", c.stipulation);
        g.game.night.totalpop = "100";
        if (std::string(c.type) == "6 Man Tag") {
            std::vector<NightGame::SixMan> picks;
            for (double p : c.pops) picks.push_back({"X", state::text(p), "50", "80"});
            g.sixman(picks, "T1", "T2");
            // The slots are set to 100 to show a six-man match takes its pops from the card alone.
            for (int k = 1; k <= 4; ++k) g.slot(k, "S", "100", "0");  // the slots play no part
        } else {
            for (size_t k = 0; k < c.pops.size(); ++k) g.slot(static_cast<int>(k) + 1, "X", state::text(c.pops[k]), "0");
        }
        shownight::maineventbonus(g.game);
        EXPECT_EQ(g.game.night.totalpop, state::text(100 + c.change)) << c.type << " " << c.pops.size();
    }
}

// Each participant draws once from 1 to the risk, and a 1 hurts him. A guest referee takes no
// draw, a six-man match draws for its card's six names, and risk 0 or a count of 5 draws nothing.
// The names hurt are appended in slot order.
TEST(ScoringCases, InjuryDrawsOnePerParticipantAndNeverTheReferee) {
    struct Case {
        const char* numtochoose;
        const char* stipulation;
        const char* risk;
        std::vector<int> draws;  // the value of each draw of n = risk
        std::vector<std::string> hurt;
    };
    const Case cases[] = {
        {"2", "None", "100", {1, 2}, {"A"}},
        {"3", "None", "60", {5, 1, 1}, {"B", "C"}},
        {"3", "Special Guest Referee", "100", {1, 1}, {"A", "B"}},
        {"4", "None", "40", {2, 3, 4, 1}, {"D"}},
        {"6", "None", "10", {1, 2, 2, 2, 2, 1}, {"S1", "S6"}},
        {"2", "None", "1", {1, 1}, {"A", "B"}},  // a risk of 1 hurts every time
        {"2", "None", "0", {}, {}},  // a risk below 1 hurts no one
        {"5", "None", "100", {}, {}},
    };
    for (const Case& c : cases) {
        NightGame g;
        g.define("Singles", c.numtochoose, c.stipulation);
        g.game.night.injuryrisk = c.risk;
        // The earlier entry shows new injuries are appended to the list, not written over it.
        g.game.night.injuries = {"Earlier"};
        const char* names[] = {"A", "B", "C", "D"};
        for (int k = 1; k <= 4; ++k) g.slot(k, names[k - 1], "50", "50");
        g.sixman({{"S1", "1", "1", "1"}, {"S2", "1", "1", "1"}, {"S3", "1", "1", "1"},
                  {"S4", "1", "1", "1"}, {"S5", "1", "1", "1"}, {"S6", "1", "1", "1"}},
                 "T1", "T2");
        // The draws are scripted for n equal to the risk, so a draw of any other range would leave
        // a scripted draw unused or run out.
        for (int v : c.draws) g.dice.then(std::stoi(c.risk), v);
        shownight::addinjuries(g.game);
        std::vector<std::string> expected = {"Earlier"};
        expected.insert(expected.end(), c.hurt.begin(), c.hurt.end());
        EXPECT_EQ(g.game.night.injuries, expected) << c.numtochoose << " " << c.stipulation;
        EXPECT_EQ(g.dice.remaining(), 0u);
    }
}

// Each name in the list draws from 1 to 18. A's first row had 5 weeks and becomes 8 after a 17,
// replaced rather than added to. B's draws of 12 and then 4 give 4 weeks and then 2, and the
// second is kept.
TEST_F(ScoringTest, InjuryLengthsReplaceTheWeeksOfEveryRowOfTheName) {
    addWrestler(game, {.names = "A", .pop = "50", .ent = "50", .injury = "5", .morale = "80"});
    addWrestler(game, {.names = "B", .pop = "50", .ent = "50", .injury = "0", .morale = "80"});
    addWrestler(
        game,
        {.names = "A", .pop = "50", .ent = "50", .injury = "0", .morale = "80"});  // a second row of the same name
    game.night.injuries = {"A", "Nobody", "B", "B"};
    dice.then(18, 17).then(18, 3).then(18, 12).then(18, 4);
    shownight::injurylengths(game);
    const auto& t = game.roster.table;
    EXPECT_EQ(t[1].injury, "8");
    EXPECT_EQ(t[3].injury, "1");
    EXPECT_EQ(t[2].injury, "2");  // hurt twice: the second draw's weeks
    EXPECT_EQ(news(), (std::vector<std::string>{
                          "A picked up an injury at the last show and will be out for around 2 months.",
                          "A picked up an injury at the last show and will be out for a few days.",
                          "B picked up an injury at the last show and will be out for about a month.",
                          "B picked up an injury at the last show and will be out for 2 weeks."}));
}

TEST(ScoringCases, EveryInjuryDrawGivesItsWeeks) {
    // The weeks for each draw value from 1 to 18, in order: for example, 17 gives 8 and 18 gives
    // 12.
    const char* weeks[] = {"1", "1", "1", "2", "2", "2", "2", "3", "3", "3", "3", "4", "4", "4", "6", "6", "8", "12"};
    for (int r = 1; r <= 18; ++r) {
        NightGame g;
        addWrestler(g.game, {.names = "A", .pop = "50", .ent = "50", .injury = "0", .morale = "80"});
        g.game.night.injuries = {"A"};
        g.dice.then(18, r);
        shownight::injurylengths(g.game);
        EXPECT_EQ(g.game.roster.table[1].injury, weeks[r - 1]) << r;
    }
}

}  // namespace
