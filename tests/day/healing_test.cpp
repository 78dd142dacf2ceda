/*
 * Checks that roster::injurychange takes one week off each injured wrestler, queues one sentence
 * for each of them in roster order, and leaves fit, blank and placeholder rows as they were.
 */
#include <gtest/gtest.h>

#include "day_fixture.h"
#include "roster/healing.h"
#include "support/roster_rows.h"

using testing_support::addWrestler;

namespace {

struct Injuries : ::testing::Test, day_test::DayGame {
    const std::vector<std::string>& queue() const { return game.news.newslist; }
};

}  // namespace

TEST_F(Injuries, InjuriesCountDownWithTheirSentences) {
    addWrestler(game, {.names = "One Week", .pop = "50", .wages = "0", .injury = "1", .morale = "50"});
    addWrestler(game, {.names = "Two Weeks", .pop = "50", .wages = "0", .injury = "2", .morale = "50"});
    addWrestler(game, {.names = "Five Weeks", .pop = "50", .wages = "0", .injury = "5", .morale = "50"});
    addWrestler(game, {.names = "Fit", .pop = "50", .wages = "0", .injury = "0", .morale = "50"});
    // A blank count is neither lowered nor reported.
    addWrestler(game, {.names = "Blank", .pop = "50", .wages = "0", .injury = "", .morale = "50"});
    game.roster.table[0].injury = "3";  // the placeholder row is never visited
    roster::injurychange(game);
    // Reaching zero reads "now fit"; otherwise the weeks left are named, in the singular for one.
    EXPECT_EQ(queue(), (std::vector<std::string>{"One Week is now fit to wrestle again.",
                                                 "Two Weeks will be fit to wrestle again in 1 week.",
                                                 "Five Weeks will be fit to wrestle again in 4 weeks."}));
    const auto& t = game.roster.table;
    // The placeholder keeps its 3 untouched.
    EXPECT_EQ(t[0].injury, "3");
    EXPECT_EQ(t[1].injury, "0");
    EXPECT_EQ(t[2].injury, "1");
    EXPECT_EQ(t[3].injury, "4");
    EXPECT_EQ(t[4].injury, "0");
    EXPECT_EQ(t[5].injury, "");
}
