#include <gtest/gtest.h>

#include "day_fixture.h"
#include "shell/wages.h"

namespace {

struct Wages : ::testing::Test, day_test::DayGame {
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
    wrestler("A", "50", "1500", "0", "50");
    wrestler("B", "50", "2500", "0", "50");
    wrestler("C", "50", "odd", "0", "50");
    shell::paywages(game);
    EXPECT_EQ(game.main.balance.caption, "-3000");
    EXPECT_EQ(queue(), (std::vector<std::string>{"The total amount of wages paid this week was $4000."}));
}
