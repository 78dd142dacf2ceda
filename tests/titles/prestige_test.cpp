/*
 * Tests how the world title's value and the television audience and attendance figures move under
 * titles::worldtitlevalue, changetopbeltvalue and newchampeffect. Each table case builds a fresh
 * Prestige fixture, sets the world fields as strings, runs one function and checks the title
 * value, the day count, the champion's morale and six TV figures. expectMoved reads those six
 * figures as offsets from the baselines it assumes the fixture starts at.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/roster_rows.h"
#include "titles/prestige.h"
#include "titles/titles_fixture.h"

using testing_support::addWrestler;

using namespace titles_testing;

namespace {

// Audience model moves, in the order show1aud, show2aud, ppvaud, show1att, show2att, ppvatt.
struct Moves {
    // The members are in aggregate order, so a case's braces list the offsets in that order. An
    // empty {} means no figure moved.
    int show1aud = 0, show2aud = 0, ppvaud = 0, show1att = 0, show2att = 0, ppvatt = 0;
};

struct Prestige : TitlesGame {
    // Each figure must equal its baseline plus the offset. For example, show1att with an offset of
    // -15 must read "4985".
    void expectMoved(const Moves& m) {
        auto& tv = game.tv;
        EXPECT_EQ(tv.show1aud, std::to_string(500 + m.show1aud)) << "show1aud";
        EXPECT_EQ(tv.show2aud, std::to_string(400 + m.show2aud)) << "show2aud";
        EXPECT_EQ(tv.ppvaud, std::to_string(200 + m.ppvaud)) << "ppvaud";
        EXPECT_EQ(tv.show1att, std::to_string(5000 + m.show1att)) << "show1att";
        EXPECT_EQ(tv.show2att, std::to_string(4000 + m.show2att)) << "show2att";
        EXPECT_EQ(tv.ppvatt, std::to_string(9000 + m.ppvatt)) << "ppvatt";
    }
};

}  // namespace

// Each call adds one to dayssincewin, so daysBefore "19" runs day 20. Changes happen only on days
// 20, 30, 40, 50, 60 and 90; days 21 and 91 only count. Against a draw of 80, a pop of 51 (29
// below) is not weak but 50 (30 below) is. A value of 58 is capped at 60, while 3 falls to -2
// because there is no floor. A vacant title still grows from 30 to 35 and moves no audience.
TEST(WorldTitleValue, MilestonesByChampionDraw) {
    // The expected champion draw is 80: below 51 is weak, above 80 strong.
    struct Case {
        const char* what;
        const char* daysBefore;
        const char* holder;
        const char* pop;
        const char* valueBefore;
        const char* valueAfter;
        Moves moves;
    };
    const Case cases[] = {
        {"day 20, exactly 29 below: not weak", "19", "Ash", "51", "30", "35", {}},
        {"day 20, 30 below: weak, net 0", "19", "Ash", "50", "30", "30", {-5, -5, 0, -10, -7, 0}},
        {"day 30, weak", "29", "Ash", "10", "30", "25", {-2, -2, -1, -15, -10, -10}},
        {"day 40, weak", "39", "Ash", "10", "30", "25", {-3, -3, -1, -20, -15, -15}},
        {"day 50, weak", "49", "Ash", "10", "30", "30", {-5, -5, -1, -25, -20, -20}},
        {"day 60, weak", "59", "Ash", "10", "30", "25", {-5, -5, -1, -30, -25, -40}},
        {"day 90, weak", "89", "Ash", "10", "30", "30", {-5, -5, -1, -60, -60, -75}},
        {"day 60, as expected: growth only", "59", "Ash", "80", "30", "35", {}},
        {"day 60, strong", "59", "Ash", "81", "30", "35", {4, 4, 1, 100, 100, 150}},
        {"day 90, strong", "89", "Ash", "81", "30", "40", {6, 6, 3, 100, 100, 150}},
        {"day 50, strong gets no bonus", "49", "Ash", "99", "30", "40", {}},
        {"day 91: nothing but the count", "90", "Ash", "10", "30", "30", {}},
        {"day 21: nothing but the count", "20", "Ash", "10", "30", "30", {}},
        {"capped at 60", "29", "Ash", "70", "58", "60", {}},
        {"no floor", "29", "Ash", "10", "3", "-2", {-2, -2, -1, -15, -10, -10}},
        {"a vacant title still grows", "19", "Vacant", "10", "30", "35", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Prestige t;
        addWrestler(t.game, {.names = "Ash", .pop = c.pop, .tagteam = "no", .morale = "60"});
        t.game.world.info[shell::settings::expectedChampionDraw] = "80";
        t.crown(1, c.holder, "5");
        t.game.world.dayssincewin = c.daysBefore;
        t.game.world.topbeltvalue = c.valueBefore;
        t.run([&] { titles::worldtitlevalue(t.game); });
        EXPECT_EQ(t.game.world.dayssincewin, std::to_string(std::stoi(c.daysBefore) + 1));
        EXPECT_EQ(t.game.world.topbeltvalue, c.valueAfter);
        t.expectMoved(c.moves);
    }
}

// The cut shrinks as more days pass since the last change: 2 days takes 10, 3 to 6 takes 3, 7 to
// 14 takes 2, and 15 takes nothing. The value stops at 0, so 6 becomes 0. At 15 days, 75 stays 75
// with no cap, and dayssincewin is left as it was.
TEST(ChangeTopBeltValue, QuickChangeCutByDaysSinceTheLastChange) {
    struct Case {
        const char* days;
        const char* valueBefore;
        const char* valueAfter;
        Moves moves;
    };
    const Case cases[] = {
        {"2", "30", "20", {-5, -5, -1, -30, -20, -40}},
        {"3", "30", "27", {-2, 0, -1, -25, -15, -30}},
        {"6", "30", "27", {-2, 0, -1, -25, -15, -30}},
        {"7", "30", "28", {-2, -1, 0, -8, -5, -15}},
        {"14", "30", "28", {-2, -1, 0, -8, -5, -15}},
        {"15", "30", "30", {}},
        {"2", "6", "0", {-5, -5, -1, -30, -20, -40}},
        {"15", "75", "75", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.days) + " days from " + c.valueBefore);
        Prestige t;
        t.game.world.dayssincewin = c.days;
        t.game.world.topbeltvalue = c.valueBefore;
        t.run([&] { titles::changetopbeltvalue(t.game); });
        EXPECT_EQ(t.game.world.topbeltvalue, c.valueAfter);
        EXPECT_EQ(t.game.world.dayssincewin, c.days);
        t.expectMoved(c.moves);
    }
}

// The champion's pop sets the value change. From 30, a pop of 91 gives 40 plus an audience bonus,
// 81 to 90 give 33, 76 to 80 give none, 75 gives 20 and 69 gives 15; lower pops clamp the value to
// 0. Morale, starting at 95, follows the value before clamping, so a value of 70 that is capped to
// 60 still gives 105. The edge rows show 51 and above give 105, 50 gives 103, 20 gives 95, 10
// gives 90 and 0 gives 85.
TEST(NewChampEffect, DrawBandsThenMoraleByTheUnclampedValue) {
    struct Case {
        const char* pop;
        const char* valueBefore;
        const char* valueAfter;
        const char* morale;  // from 95
        Moves moves;
    };
    const Case cases[] = {
        {"91", "30", "40", "100", {5, 5, 1, 100, 100, 200}},
        {"90", "30", "33", "100", {}},
        {"81", "30", "33", "100", {}},
        {"80", "30", "30", "97", {}},
        {"76", "30", "30", "97", {}},
        {"75", "30", "20", "95", {-5, -5, -1, -50, -50, -100}},
        {"69", "30", "15", "95", {-10, -10, -1, -100, -100, -200}},
        {"60", "30", "0", "85", {-25, -25, -5, -300, -300, -500}},
        {"50", "30", "0", "85", {-50, -50, -10, -500, -500, -700}},
        // Morale bands at their edges.
        {"78", "50", "50", "103", {}},
        {"78", "51", "51", "105", {}},
        {"78", "20", "20", "95", {}},
        {"78", "10", "10", "90", {}},
        {"78", "0", "0", "85", {}},
        {"78", "70", "60", "105", {}},
        {"91", "55", "60", "105", {5, 5, 1, 100, 100, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("draw ") + c.pop + ", value " + c.valueBefore);
        Prestige t;
        addWrestler(t.game, {.names = "Bo", .pop = c.pop, .tagteam = "no", .morale = "95"});
        t.game.lineup.worldchamp = "Bo";
        t.game.world.topbeltvalue = c.valueBefore;
        t.run([&] { titles::newchampeffect(t.game); });
        EXPECT_EQ(t.game.world.topbeltvalue, c.valueAfter);
        EXPECT_EQ(t.wrestler("Bo").morale, c.morale);
        t.expectMoved(c.moves);
    }
}

// A champion missing from the roster moves nothing, yet -4 is still clamped to 0.
TEST(NewChampEffect, AChampionOffTheRosterMovesNothingButTheClamp) {
    Prestige t;
    t.game.lineup.worldchamp = "Nobody";
    t.game.world.topbeltvalue = "-4";
    t.run([&] { titles::newchampeffect(t.game); });
    EXPECT_EQ(t.game.world.topbeltvalue, "0");
    t.expectMoved({});
}
