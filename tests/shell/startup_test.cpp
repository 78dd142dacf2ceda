/*
 * Tests the start-up sequence on a scripted desktop. `game.start()` puts the start-up screen on
 * top with the disclaimer and arms only the disclaimer timer. Firing that timer swaps in the
 * credits and arms the credits timer, whose firing hands the desktop to the title screen. The
 * fixture copies the shipped data so the title picture loads with no dialog; the two picture tests
 * use an empty or spoiled folder and expect exactly one message box. `run` reports false once the
 * program has ended.
 */
#include <gtest/gtest.h>

#include "shell/startup.h"
#include "support/harness.h"

using testing_support::TestGame;

namespace {

// The shipped data gives the title screen its picture, so no dialog is scripted on the way to the
// title.
struct Startup : ::testing::Test, TestGame {
    Startup() { folder.fillFrom(testing_support::shippedData()); }
    // Fires the two timers in the order the start-up screen arms them, ending on the title screen.
    void runToTitle() {
        game.start();
        run([&] { game.startup.disclaimerTimer.fire(); });
        run([&] { game.startup.creditsTimer.fire(); });
    }
};

}  // namespace

TEST_F(Startup, DisclaimerThenCreditsThenTitle) {
    game.start();
    auto& s = game.startup;
    EXPECT_EQ(game.desktop.top(), &s);
    EXPECT_EQ(s.introscreen.caption, shell::kDisclaimer);
    EXPECT_TRUE(s.disclaimerTimer.enabled);
    EXPECT_FALSE(s.creditsTimer.enabled);

    run([&] { s.disclaimerTimer.fire(); });
    EXPECT_EQ(s.introscreen.caption, shell::kCredits);
    EXPECT_FALSE(s.disclaimerTimer.enabled);
    EXPECT_TRUE(s.creditsTimer.enabled);
    EXPECT_EQ(game.desktop.top(), &s);

    run([&] { s.creditsTimer.fire(); });
    EXPECT_FALSE(s.creditsTimer.enabled);
    EXPECT_EQ(game.desktop.top(), &game.world);
    EXPECT_FALSE(s.visible());
    // The start-up screen is the business meeting screen from now on.
    EXPECT_FALSE(s.introscreen.visible);
    EXPECT_TRUE(s.heading.visible);
    EXPECT_EQ(s.heading.caption, "Business Meeting");
    EXPECT_TRUE(s.prompt.visible);
    EXPECT_EQ(s.prompt.caption, "Press Space To Advance");
    EXPECT_TRUE(s.commentary.visible);
    // A non-empty picture shows the title picture was loaded from the shipped data.
    EXPECT_FALSE(game.world.titlePicture.picture.empty());
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(Startup, KeysBeforeTheTitleChangeNothing) {
    game.start();
    auto& s = game.startup;
    // Keys pressed during the disclaimer and again during the credits neither advance the screen
    // nor reveal the business-meeting commentary.
    for (auto key : {ui::Key::Space, ui::Key::Enter, ui::Key::Other}) run([&] { s.keyDown(key); });
    run([&] { s.disclaimerTimer.fire(); });
    for (auto key : {ui::Key::Space, ui::Key::Enter, ui::Key::Other}) run([&] { s.keyDown(key); });
    EXPECT_EQ(s.introscreen.caption, shell::kCredits);
    EXPECT_TRUE(s.creditsTimer.enabled);
    EXPECT_EQ(game.desktop.top(), &s);
    EXPECT_FALSE(s.commentary.visible);
}

TEST_F(Startup, EachTimerFiresOnce) {
    runToTitle();
    // Once the title is up, a second firing of either timer changes nothing: the caption stays the
    // credits and the title stays on top.
    run([&] { game.startup.disclaimerTimer.fire(); });
    run([&] { game.startup.creditsTimer.fire(); });
    EXPECT_EQ(game.startup.introscreen.caption, shell::kCredits);
    EXPECT_EQ(game.desktop.top(), &game.world);
}

TEST_F(Startup, BackgroundFlipsEveryScreen) {
    runToTitle();
    for (int clicks = 1; clicks <= 3; ++clicks) {
        run([&] { game.world.changeBackground.click(); });
        // Odd click counts give navy and even ones black; the stored `bgcolor` text flips with
        // them, and each of the 26 screens follows.
        ui::Colour want = clicks % 2 ? ui::colour::navy : ui::colour::black;
        EXPECT_EQ(game.world.bgcolor, clicks % 2 ? "&H800000" : "&H0&");
        EXPECT_EQ(game.desktop.screens().size(), 26u);
        for (ui::Screen* screen : game.desktop.screens())
            EXPECT_EQ(screen->background, want) << screen->name() << " after " << clicks << " clicks";
    }
}

TEST_F(Startup, ExitEndsTheProgramWithoutAsking) {
    runToTitle();
    // The first `run` returns false because the program ends without a confirmation box.
    EXPECT_FALSE(run([&] { game.world.exitGame.click(); }));
    EXPECT_TRUE(game.ended());
    EXPECT_TRUE(dialogs.shown().empty());
    // Nothing runs once the program has ended.
    EXPECT_FALSE(run([&] { game.world.changeBackground.click(); }));
    // The colour text is still the starting black, so the click after the end had no effect.
    EXPECT_EQ(game.world.bgcolor, "&H0&");
}

TEST(StartupPicture, AMissingTitlePictureIsReportedAndTheGameGoesOn) {
    TestGame t;  // an empty working folder
    // One message of any text is scripted; the test then checks that it names the missing picture
    // file.
    t.dialogs.expectMessage();
    t.game.start();
    t.run([&] { t.game.startup.disclaimerTimer.fire(); });
    t.run([&] { t.game.startup.creditsTimer.fire(); });
    ASSERT_EQ(t.dialogs.shown().size(), 1u);
    EXPECT_NE(t.dialogs.shown()[0].text.find("titlescreen.jpg"), std::string::npos);
    EXPECT_EQ(t.game.desktop.top(), &t.game.world);
    EXPECT_TRUE(t.game.world.titlePicture.picture.empty());
}

// A file that exists but is not a picture gets the same single message, and the title picture
// stays empty.
TEST(StartupPicture, AFileThatIsNotAPictureIsReported) {
    TestGame t;
    t.folder.write("titlescreen.jpg", "this is not a picture");
    t.dialogs.expectMessage();
    t.game.start();
    t.run([&] { t.game.startup.disclaimerTimer.fire(); });
    t.run([&] { t.game.startup.creditsTimer.fire(); });
    EXPECT_EQ(t.dialogs.remaining(), 0u);
    EXPECT_TRUE(t.game.world.titlePicture.picture.empty());
}
