/*
 * Checks shell::newsupdate and the news screen's OK button: the queue is shown front first, one
 * sentence per click, over a hidden main screen, and emptying it returns to the main screen; the
 * dismissal notice instead ends the game after a farewell message.
 */
#include <gtest/gtest.h>

#include "contracts/news.h"
#include "day_fixture.h"
#include "shell/news_update.h"

namespace {

struct NewsUpdate : ::testing::Test, day_test::DayGame {};

}  // namespace

TEST_F(NewsUpdate, NewsScreenShowsTheQueueOneSentenceAtATime) {
    shell::newsupdate(game);  // nothing queued: the main screen stays
    EXPECT_EQ(game.desktop.top(), &game.main);
    EXPECT_FALSE(game.news.visible());

    // The "&" must reach the caption unchanged.
    for (auto s : {"First & foremost.", "Second.", "Third."}) contracts::appendnews(game, s);
    // Shown beforehand, so the test proves newsupdate hides the contract button.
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
    // Queued while the screen is open, it joins the end and comes after "Third.".
    contracts::appendnews(game, "Late.");
    run([&] { n.ok.click(); });
    EXPECT_EQ(n.news.caption, "Third.");
    run([&] { n.ok.click(); });
    EXPECT_EQ(n.news.caption, "Late.");
    EXPECT_TRUE(n.visible());
    // A click with the queue empty closes the screen.
    run([&] { n.ok.click(); });
    EXPECT_FALSE(n.visible());
    EXPECT_EQ(game.desktop.top(), &game.main);
    EXPECT_TRUE(n.newslist.empty());
}

TEST_F(NewsUpdate, DismissalNoticeEndsTheGameAfterItsFarewell) {
    const std::string satisfied =
        "Your 6 week period is now over. We are satisfied with the improvements you have made during that "
        "period and so you will remain under contract with us.";
    for (const std::string& s : {satisfied, std::string(contracts::kDismissalNotice), std::string("Never shown.")})
        contracts::appendnews(game, s);
    run([&] { shell::newsupdate(game); });
    auto& n = game.news;
    EXPECT_EQ(n.news.caption, satisfied);
    // The first OK still leaves the game running.
    EXPECT_TRUE(run([&] { n.ok.click(); }));
    EXPECT_EQ(n.news.caption, contracts::kDismissalNotice);
    dialogs.expectMessage("Thank you for playing Brawlhaven. Better luck next time!");
    // After the farewell, run yields false: the game is over.
    EXPECT_FALSE(run([&] { n.ok.click(); }));
    EXPECT_EQ(dialogs.remaining(), 0u);
    // The sentence after the notice stays queued, since the game ends before it is shown.
    EXPECT_EQ(n.newslist, (std::vector<std::string>{"Never shown."}));
}
