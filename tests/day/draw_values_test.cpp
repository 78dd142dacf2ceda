/*
 * Checks that roster::changedrawvalues moves each wrestler's popularity by his morale, skips the
 * placeholder first row and queues no news, and that shell::nextday applies it only when the new
 * date is the 17th.
 */
#include <gtest/gtest.h>

#include "day_fixture.h"
#include "roster/draw_values.h"
#include "shell/daily.h"
#include "support/roster_rows.h"

using testing_support::addWrestler;

namespace {

// Mixes the gtest fixture into DayGame; queue() exposes the news list the change might write to.
struct DrawValues : ::testing::Test, day_test::DayGame {
    const std::vector<std::string>& queue() const { return game.news.newslist; }
};

}  // namespace

TEST_F(DrawValues, DrawValuesDriftByMorale) {
    struct Case {
        const char* pop;
        const char* morale;
        const char* after;
    };
    // Worked pairs: pop 50 gains 1 at morale 85 and 5 at 91; 21 at morale 39 loses 3, yet 20 at
    // morale 0 and 60 at 40 stay put, and a blank morale takes 60 to 57.
    const Case cases[] = {
        {"50", "85", "51"}, {"50", "80", "50"}, {"50", "90", "50"}, {"50", "91", "55"}, {"57", "95", "65"},
        {"62", "95", "65"}, {"67", "95", "72"}, {"75", "95", "77"}, {"78", "95", "81"}, {"85", "95", "86"},
        {"96", "95", "97"}, {"97", "95", "97"}, {"98", "10", "98"}, {"21", "39", "18"}, {"20", "0", "20"},
        {"60", "40", "60"}, {"60", "", "57"},
    };
    // Rows are appended after the placeholder row 0, so case i lands in row i + 1.
    for (const auto& c : cases)
        addWrestler(game, {.names = "W", .pop = c.pop, .wages = "0", .injury = "0", .morale = c.morale});
    // The placeholder gets a morale that would move a real row, to prove it is never visited.
    game.roster.table[0].pop = "10";
    game.roster.table[0].morale = "99";
    roster::changedrawvalues(game);
    const auto& t = game.roster.table;
    EXPECT_EQ(t[0].pop, "10");
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(t[i + 1].pop, cases[i].after) << "pop " << cases[i].pop << " morale " << cases[i].morale;
    EXPECT_TRUE(queue().empty());
}

// "Next Day" changes them on the day it steps onto the 17th, and on no other.
TEST_F(DrawValues, ChangeOnTheSeventeenthOnly) {
    addWrestler(game, {.names = "W", .pop = "50", .wages = "0", .injury = "0", .morale = "85"});
    for (const auto& [from, after] : {std::pair{"15", "50"}, std::pair{"16", "51"}, std::pair{"17", "50"}}) {
        SCOPED_TRACE(std::string("from the ") + from);
        // Reset each pass, since the pass from the 16th raised it.
        game.roster.table[1].pop = "50";
        date("Monday", from, "May", "2000");  // to a Tuesday: no show
        quietDay();
        ASSERT_TRUE(run([&] { shell::nextday(game); }));
        // Every scripted draw was used, so the day drew nothing that quietDay did not foresee.
        EXPECT_EQ(dice.remaining(), 0u);
        EXPECT_EQ(game.roster.table[1].pop, after);
    }
}
