/*
 * Checks that quitting asks first: "no" keeps the game on the main screen with its balance, "yes"
 * ends the run, and closing the window asks only once a day is shown.
 */
#include <gtest/gtest.h>

#include "day_fixture.h"
#include "shell/exit.h"
#include "shell/main_screen.h"

namespace {

struct Exit : ::testing::Test, day_test::DayGame {};

}  // namespace

TEST_F(Exit, ExitAsksFirst) {
    dialogs.expectQuestion(false, "Are you sure you want to quit Brawlhaven?");
    // run yields true while the game goes on and false once it has ended.
    EXPECT_TRUE(run([&] { game.main.exitGame.click(); }));
    EXPECT_EQ(game.main.balance.caption, "1000000");
    EXPECT_EQ(game.desktop.top(), &game.main);
    dialogs.expectQuestion(true, "Are you sure you want to quit Brawlhaven?");
    EXPECT_FALSE(run([&] { game.main.exitGame.click(); }));
}

TEST_F(Exit, ClosingTheWindowAsksOnceAGameExists) {
    EXPECT_FALSE(run([&] { shell::closewindow(game); }));  // no calendar yet: no question

    // A fresh game whose main screen has a day set, which is what makes closing ask.
    testing_support::TestGame running;
    running.game.main.day = "Monday";
    running.dialogs.expectQuestion(false, "Are you sure you want to quit Brawlhaven?");
    EXPECT_TRUE(running.run([&] { shell::closewindow(running.game); }));
    running.dialogs.expectQuestion(true, "Are you sure you want to quit Brawlhaven?");
    EXPECT_FALSE(running.run([&] { shell::closewindow(running.game); }));
}
