/*
 * Checks how a timed challenge is counted and judged. `challengecheck` records the starting
 * weekday on its first call and adds one week each time that weekday comes round. When the week
 * count, read as text, equals the configured length, it judges each target and shows the outcome
 * as a sequence of dialogs. The return value of `run` tells whether the game goes on: true when
 * the challenge is met, false with "Game Over!" when it is failed. A failure during `nextDay`
 * stops the day before anything else happens.
 */
#include <gtest/gtest.h>

#include "day_fixture.h"
#include "shell/challenge.h"
#include "shell/daily.h"
#include "support/roster_rows.h"

using testing_support::addWrestler;

namespace set = shell::settings;

namespace {

// Every test here starts with a two-week challenge switched on and marked as judged, on Monday 3
// January 2000. `running` then places the challenge part of the way through.
struct Challenge : ::testing::Test, day_test::DayGame {
    Challenge() {
        set(set::challengeSet, "Yes");
        set(set::challengeWeeks, "2");
        set(set::challengeJudged, "Yes");
        date("Monday", "3", "January", "2000");
    }
    // Started on a Monday, with `weeks` whole weeks counted so far.
    void running(int weeks) {
        set(set::challengeStartDay, "Monday");
        set(set::challengeWeekCount, std::to_string(weeks));
    }
    // The dialogs are queued in the exact order they must appear: the time-up notice, the verdict,
    // one reason per failed target, then "Game Over!".
    void expectFailure(std::vector<std::string> reasons) {
        dialogs.expectMessage("Your time is up on your challenge!").expectMessage("You have failed!");
        for (const auto& r : reasons) dialogs.expectMessage(r);
        dialogs.expectMessage("Game Over!");
    }
    void expectSuccess() {
        dialogs.expectMessage("Your time is up on your challenge!")
            .expectMessage("You have succeeded!")
            .expectMessage("You can now continue your career as normal.");
    }
};

}  // namespace

// The first call stores today's weekday as the start and sets the count to "0". In the loop, only
// the Monday adds a week, so five more days give a count of "1" and no dialogs.
TEST_F(Challenge, StartsThenCountsWeeksOnItsWeekday) {
    run([&] { shell::challengecheck(game); });
    EXPECT_EQ(item(set::challengeStartDay), "Monday");
    EXPECT_EQ(item(set::challengeWeekCount), "0");

    for (const char* day : {"Tuesday", "Sunday", "Monday", "Friday", "Sunday"}) {
        game.main.day = day;
        run([&] { shell::challengecheck(game); });
    }
    EXPECT_EQ(item(set::challengeWeekCount), "1");
    EXPECT_TRUE(dialogs.shown().empty());

    // The second Monday reaches the length "2" and is judged before the day
    // moves on; with every target empty the challenge is met.
    game.main.day = "Monday";
    expectSuccess();
    quietDay();
    EXPECT_TRUE(run([&] { game.main.nextDay.click(); }));
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(fullDate(), "Tuesday 4 January 2000");
    // The count reached the length "2" on this Monday. After judging, the judged setting reads
    // "No".
    EXPECT_EQ(item(set::challengeWeekCount), "2");
    EXPECT_EQ(item(set::challengeJudged), "No");
}

// Each target must be strictly beaten: a tie fails. Each case builds a fresh game at week 1 of 2
// on a Monday, so a single check reaches the length and judges.
TEST(ChallengeCases, TargetsMustBeBeaten) {
    struct Case {
        const char* what;
        const char* target;    // the rival's rating for "ahead"
        const char* achieved;  // the player's value
        bool passes;
    };
    const Case cases[] = {
        {"rating", "3.4", "3.5", true},          {"rating", "3.4", "3.4", false},
        {"balance", "999999", "1000000", true},  {"balance", "1000000", "1000000", false},
        {"lead", "4", "5", true},                {"lead", "4", "4", false},
        {"ahead", "3.1", "3.2", true},           {"ahead", "3.1", "3.1", false},
    };
    for (const auto& c : cases) {
        const std::string what = c.what;
        SCOPED_TRACE(what + " " + c.target + " " + c.achieved);
        day_test::DayGame g;
        g.set(set::challengeSet, "Yes");
        g.set(set::challengeStartDay, "Monday");
        g.set(set::challengeWeekCount, "1");
        g.set(set::challengeWeeks, "2");
        g.date("Monday", "3", "January", "2000");
        // Under profile "1" the player's rating is rawrating, the rival's nitrorating.
        auto& tv = g.game.tv;
        // The comma operator sets the target and the achieved value in one statement.
        if (what == "rating") g.set(set::challengeRatingTarget, c.target), tv.rawrating.caption = c.achieved;
        if (what == "balance") g.set(set::challengeBalanceTarget, c.target), g.game.main.balance.caption = c.achieved;
        if (what == "lead") g.set(set::challengeLeadTarget, c.target), tv.comm1b = c.achieved;
        if (what == "ahead") {
            g.set(set::challengeMustLead, "Yes");
            tv.nitrorating.caption = c.target;
            tv.rawrating.caption = c.achieved;
        }
        g.dialogs.expectMessage("Your time is up on your challenge!");
        g.dialogs.expectMessage(c.passes ? "You have succeeded!" : "You have failed!");
        // The third dialog is queued with no text because it differs: the closing line on success,
        // and the failed target's reason on failure.
        g.dialogs.expectMessage();
        if (!c.passes) g.dialogs.expectMessage("Game Over!");
        EXPECT_EQ(g.run([&] { shell::challengecheck(g.game); }), c.passes);
        EXPECT_EQ(g.dialogs.remaining(), 0u);
    }
}

// The longest lead is read from the stored `comm1b` value, so the TV screen does not need to have
// been shown.
TEST_F(Challenge, LongestLeadIsTheStoredRecordEvenIfTheTvScreenWasNeverOpened) {
    running(1);
    set(set::challengeLeadTarget, "3");
    game.tv.comm1b = "6";
    expectSuccess();
    EXPECT_TRUE(run([&] { shell::challengecheck(game); }));
    EXPECT_EQ(item(set::challengeJudged), "No");
    EXPECT_EQ(item(set::challengeLeadResult), "Yes");

    // Judged once: the count passes the length and never equals it again.
    for (int week = 0; week < 3; ++week) run([&] { shell::challengecheck(game); });
    EXPECT_EQ(item(set::challengeWeekCount), "5");
}

// "08" never equals the counts "8", "9" or "10" as text, so the challenge is never judged. The
// balance target, which could not be met, therefore never fails the game, and every call returns
// true.
TEST_F(Challenge, LengthIsComparedAsText) {
    running(7);
    set(set::challengeWeeks, "08");
    set(set::challengeBalanceTarget, "999999999");
    for (int week = 0; week < 3; ++week) EXPECT_TRUE(run([&] { shell::challengecheck(game); }));
    EXPECT_EQ(item(set::challengeWeekCount), "10");
}

// Under profile "3" neither the rating target nor the must-lead target is tested, so an
// unreachable rating of 9 still succeeds.
TEST_F(Challenge, ProfileOutsideOneAndTwoSkipsTheRatingTests) {
    running(1);
    set(set::profile, "3");
    set(set::challengeRatingTarget, "9");
    set(set::challengeMustLead, "Yes");
    expectSuccess();
    EXPECT_TRUE(run([&] { shell::challengecheck(game); }));
}

// Worked through under profile "2": own rating 2.5 beats the target of 2, so it passes. The
// balance of 1000000 is below 5000000, so it fails. The lead of 2 beats 1, so it passes. The
// rival's rawrating of 3 beats the player's 2.5, so the player is not ahead and that target fails.
TEST_F(Challenge, FailureNamesOnlyTheFailedTargetsAndNothingOfTheDayRuns) {
    running(1);
    set(set::profile, "2");
    set(set::challengeRatingTarget, "2");  // own rating under profile "2" is nitrorating
    set(set::challengeBalanceTarget, "5000000");
    set(set::challengeLeadTarget, "1");
    set(set::challengeMustLead, "Yes");
    game.tv.nitrorating.caption = "2.5";
    game.tv.rawrating.caption = "3";
    game.tv.comm1b = "2";
    addWrestler(game, {.names = "Paid", .pop = "50", .wages = "100", .injury = "0", .morale = "10"});

    expectFailure({"Your bank balance wasn't high enough.", "You aren't currently winning in the ratings."});
    // The challenge is checked before the day runs. A failure returns false, ends the game, and
    // leaves the date, the wages, the news and the dice draws untouched.
    EXPECT_FALSE(run([&] { game.main.nextDay.click(); }));
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_TRUE(game.ended());
    // The day never moved: no date, no draw, no wages, no news.
    EXPECT_EQ(fullDate(), "Monday 3 January 2000");
    EXPECT_EQ(game.main.balance.caption, "1000000");
    EXPECT_TRUE(game.news.newslist.empty());
    EXPECT_EQ(dice.remaining(), 0u);
    // Each target's verdict is stored in its own result setting, as "Yes" or "No".
    EXPECT_EQ(item(set::challengeRatingResult), "Yes");
    EXPECT_EQ(item(set::challengeBalanceResult), "No");
    EXPECT_EQ(item(set::challengeLeadResult), "Yes");
    EXPECT_EQ(item(set::challengeAheadResult), "No");
}

// The reasons always come in the same order: rating, balance, winning streak, currently ahead.
TEST_F(Challenge, EveryTargetFailedNamesAllFourInOrder) {
    running(1);
    set(set::challengeRatingTarget, "0");
    set(set::challengeBalanceTarget, "2000000");
    set(set::challengeLeadTarget, "0");
    set(set::challengeMustLead, "Yes");
    expectFailure({"Your main show's ratings were not high enough.", "Your bank balance wasn't high enough.",
                   "You hadn't built up a long enough winning streak in the ratings.",
                   "You aren't currently winning in the ratings."});
    EXPECT_FALSE(run([&] { shell::challengecheck(game); }));
    EXPECT_EQ(dialogs.remaining(), 0u);
}
