/*
 * Checks paywages on roster rows added through addWrestler's named fields. With only placeholder
 * row 0, nothing is paid, yet the $0 total is still queued. Wages of 1500 and 2500 take a balance
 * of 1000 down to -3000, and the non-numeric wage adds nothing to the $4000 total.
 */
#include <gtest/gtest.h>

#include "day_fixture.h"
#include "shell/wages.h"
#include "support/roster_rows.h"

using testing_support::addWrestler;

namespace {

struct Wages : ::testing::Test, day_test::DayGame {
    // The news queue where paywages leaves its total sentence.
    const std::vector<std::string>& queue() const { return game.news.newslist; }
};

}  // namespace

TEST_F(Wages, WagesWithOnlyThePlaceholderRow) {
    // The placeholder's own wage field holds 999 and is never paid.
    shell::paywages(game);
    EXPECT_EQ(game.main.balance.caption, "1000000");
    EXPECT_EQ(game.world.wagetotal, "0");
    EXPECT_EQ(queue(), (std::vector<std::string>{"The total amount of wages paid this week was $0."}));
}

TEST_F(Wages, WagesMayTakeTheBalanceBelowZero) {
    game.main.balance.caption = "1000";
    addWrestler(game, {.names = "A", .pop = "50", .wages = "1500", .injury = "0", .morale = "50"});
    addWrestler(game, {.names = "B", .pop = "50", .wages = "2500", .injury = "0", .morale = "50"});
    addWrestler(game, {.names = "C", .pop = "50", .wages = "odd", .injury = "0", .morale = "50"});
    shell::paywages(game);
    EXPECT_EQ(game.main.balance.caption, "-3000");
    EXPECT_EQ(queue(), (std::vector<std::string>{"The total amount of wages paid this week was $4000."}));
}
