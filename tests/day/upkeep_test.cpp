/*
 * Tests the shell's weekly upkeep routines against a small roster: the injury countdown, wage
 * payment, draw values drifting by morale, the news screen reading out queued sentences, the
 * dismissal notice that ends the game, and the two ways of quitting. The fixture joins a gtest
 * test to DayGame. Its wrestler() adds rows after placeholder row 0, which the roster routines
 * here skip. The routines report through game.news.newslist, and run() returns false once the
 * dispatched action has ended the game.
 */
#include <gtest/gtest.h>

#include "contracts/news.h"
#include "day_fixture.h"
#include "shell/upkeep.h"

namespace {

struct Upkeep : ::testing::Test, day_test::DayGame {
    const std::vector<std::string>& queue() const { return game.news.newslist; }
};

}  // namespace

// Each injury above zero drops by one and queues a sentence, reading "now fit" on reaching zero
// and otherwise the weeks left, singular at one. A "0" or blank injury stays as it is and says
// nothing, so "5" becomes "4" with "in 4 weeks".
TEST_F(Upkeep, InjuriesCountDownWithTheirSentences) {
    wrestler("One Week", "50", "0", "1", "50");
    wrestler("Two Weeks", "50", "0", "2", "50");
    wrestler("Five Weeks", "50", "0", "5", "50");
    wrestler("Fit", "50", "0", "0", "50");
    wrestler("Blank", "50", "0", "", "50");
    game.roster.table[0].injury = "3";  // the placeholder row is never visited
    shell::injurychange(game);
    EXPECT_EQ(queue(), (std::vector<std::string>{"One Week is now fit to wrestle again.",
                                                 "Two Weeks will be fit to wrestle again in 1 week.",
                                                 "Five Weeks will be fit to wrestle again in 4 weeks."}));
    const auto& t = game.roster.table;
    EXPECT_EQ(t[0].injury, "3");
    EXPECT_EQ(t[1].injury, "0");
    EXPECT_EQ(t[2].injury, "1");
    EXPECT_EQ(t[3].injury, "4");
    EXPECT_EQ(t[4].injury, "0");
    EXPECT_EQ(t[5].injury, "");
}

TEST_F(Upkeep, WagesWithOnlyThePlaceholderRow) {
    // The placeholder's own wage field holds 999 and is never paid.
    shell::paywages(game);
    EXPECT_EQ(game.main.balance.caption, "1000000");
    EXPECT_EQ(game.world.wagetotal, "0");
    EXPECT_EQ(queue(), (std::vector<std::string>{"The total amount of wages paid this week was $0."}));
}

// Wages of 1500 and 2500 make the $4000 total and take 1000 down to -3000 with no floor, while C's
// non-numeric wage adds nothing.
TEST_F(Upkeep, WagesMayTakeTheBalanceBelowZero) {
    game.main.balance.caption = "1000";
    wrestler("A", "50", "1500", "0", "50");
    wrestler("B", "50", "2500", "0", "50");
    wrestler("C", "50", "odd", "0", "50");
    shell::paywages(game);
    EXPECT_EQ(game.main.balance.caption, "-3000");
    EXPECT_EQ(queue(), (std::vector<std::string>{"The total amount of wages paid this week was $4000."}));
}

// Each case is a pop, a morale and the pop expected after one drift. Pop 50 gains one at morale
// 85, stays at 80 and 90, and reaches 55 at 91. At morale 95, 96 rises to 97 but 97 stays. 21 at
// morale 39 falls to 18, 20 at morale 0 stays, and a blank morale takes 60 to 57.
TEST_F(Upkeep, DrawValuesDriftByMorale) {
    struct Case {
        const char* pop;
        const char* morale;
        const char* after;
    };
    const Case cases[] = {
        {"50", "85", "51"}, {"50", "80", "50"}, {"50", "90", "50"}, {"50", "91", "55"}, {"57", "95", "65"},
        {"62", "95", "65"}, {"67", "95", "72"}, {"75", "95", "77"}, {"78", "95", "81"}, {"85", "95", "86"},
        {"96", "95", "97"}, {"97", "95", "97"}, {"98", "10", "98"}, {"21", "39", "18"}, {"20", "0", "20"},
        {"60", "40", "60"}, {"60", "", "57"},
    };
    for (const auto& c : cases) wrestler("W", c.pop, "0", "0", c.morale);
    // Row 0 gets values that would drift if it were visited, so its pop staying "10" shows it is
    // skipped.
    game.roster.table[0].pop = "10";
    game.roster.table[0].morale = "99";
    shell::changedrawvalues(game);
    const auto& t = game.roster.table;
    EXPECT_EQ(t[0].pop, "10");
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(t[i + 1].pop, cases[i].after) << "pop " << cases[i].pop << " morale " << cases[i].morale;
    EXPECT_TRUE(queue().empty());
}

// Sentences show oldest first, and each OK removes the one shown. A sentence appended while the
// screen is open joins the end and is read in turn. The OK after the last one hides the screen and
// brings the main screen back.
TEST_F(Upkeep, NewsScreenShowsTheQueueOneSentenceAtATime) {
    shell::newsupdate(game);  // nothing queued: the main screen stays
    EXPECT_EQ(game.desktop.top(), &game.main);
    EXPECT_FALSE(game.news.visible());

    for (auto s : {"First & foremost.", "Second.", "Third."}) contracts::appendnews(game, s);
    game.news.signToContract.visible = true;
    run([&] { shell::newsupdate(game); });
    auto& n = game.news;
    EXPECT_EQ(game.desktop.top(), &n);
    EXPECT_FALSE(game.main.visible());
    EXPECT_EQ(n.heading.caption, "News Update");
    EXPECT_EQ(n.news.caption, "First & foremost.");
    EXPECT_FALSE(n.signToContract.visible);
    EXPECT_TRUE(n.ok.visible);

    run([&] { n.ok.click(); });
    EXPECT_EQ(n.news.caption, "Second.");
    contracts::appendnews(game, "Late.");
    run([&] { n.ok.click(); });
    EXPECT_EQ(n.news.caption, "Third.");
    run([&] { n.ok.click(); });
    EXPECT_EQ(n.news.caption, "Late.");
    EXPECT_TRUE(n.visible());
    run([&] { n.ok.click(); });
    EXPECT_FALSE(n.visible());
    EXPECT_EQ(game.desktop.top(), &game.main);
    EXPECT_TRUE(n.newslist.empty());
}

// The satisfied review reads like any other sentence and the game goes on. The OK after the
// dismissal notice shows the farewell box and ends the game, leaving later sentences unread in the
// queue.
TEST_F(Upkeep, DismissalNoticeEndsTheGameAfterItsFarewell) {
    const std::string satisfied =
        "Your 6 week period is now over. We are satisfied with the improvements you have made during that "
        "period and so you will remain under contract with us.";
    for (const std::string& s : {satisfied, std::string(contracts::kDismissalNotice), std::string("Never shown.")})
        contracts::appendnews(game, s);
    run([&] { shell::newsupdate(game); });
    auto& n = game.news;
    EXPECT_EQ(n.news.caption, satisfied);
    EXPECT_TRUE(run([&] { n.ok.click(); }));
    EXPECT_EQ(n.news.caption, contracts::kDismissalNotice);
    dialogs.expectMessage("Thank you for playing Brawlhaven. Better luck next time!");
    EXPECT_FALSE(run([&] { n.ok.click(); }));
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(n.newslist, (std::vector<std::string>{"Never shown."}));
}

// Declining keeps the game running with the main screen and balance untouched, and accepting ends
// it.
TEST_F(Upkeep, ExitAsksFirst) {
    dialogs.expectQuestion(false, "Are you sure you want to quit Brawlhaven?");
    EXPECT_TRUE(run([&] { game.main.exitGame.click(); }));
    EXPECT_EQ(game.main.balance.caption, "1000000");
    EXPECT_EQ(game.desktop.top(), &game.main);
    dialogs.expectQuestion(true, "Are you sure you want to quit Brawlhaven?");
    EXPECT_FALSE(run([&] { game.main.exitGame.click(); }));
}

// The fixture's game ends at once with no question scripted, while a fresh game given a day asks
// first and follows the answer.
TEST_F(Upkeep, ClosingTheWindowAsksOnceAGameExists) {
    EXPECT_FALSE(run([&] { shell::closewindow(game); }));  // no calendar yet: no question

    testing_support::TestGame running;
    running.game.main.day = "Monday";
    running.dialogs.expectQuestion(false, "Are you sure you want to quit Brawlhaven?");
    EXPECT_TRUE(running.run([&] { shell::closewindow(running.game); }));
    running.dialogs.expectQuestion(true, "Are you sure you want to quit Brawlhaven?");
    EXPECT_FALSE(running.run([&] { shell::closewindow(running.game); }));
}
