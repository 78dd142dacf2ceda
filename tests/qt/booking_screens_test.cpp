// A match booked in the window on a new game's roster: the booking screen's
// faces, the profile picking and the line-up, as the player sees them.
#include <QImage>

#include <cstdlib>
#include <string>

#include "qt/window.h"
#include "qt_support.h"
#include "support/harness.h"

namespace {

using testing_support::TestGame;

// Every render in this fixture draws the window at this size, so each image checked below has the
// same size.
const QSize kSize(1280, 960);

// Each test starts from the shipped data on a new game's main screen; SetUp stops the test at once
// if the title screen or the new game is not reached, or if another screen is on top.
struct BookingScreens : ::testing::Test, TestGame {
    void SetUp() override {
        ensureApplication();
        folder.fillFrom(testing_support::shippedData());
        // The name box is scripted before the new game asks for it, because the scripted dialogs
        // refuse any box they were not told of.
        dialogs.expectInput("Ann", "Enter your name.");
        ASSERT_TRUE(toTitleScreen(game) && startNewGame(game));
        ASSERT_EQ(game.desktop.top(), &game.main);
    }
    QImage render(const char* name) { return drawnWindow(game, kSize, name); }
    void pickItem(ui::ComboBox& c, int i) { run([&] { c.pick(i); }); }
    void pickRow(int k) {
        // A click on a wrestler's name is given a draw of 2 out of 2, because the scripted dice
        // answer only the draws they were told of.
        dice.then(2, 2);
        run([&] { game.roster.row(k).name.click(); });
    }
};

TEST_F(BookingScreens, AMatchIsBookedFromTheFormatChoiceToTheLineUp) {
    auto& b = game.booking;
    b.heading.caption = "Booking For Monday Night";
    b.showFormatChoice();
    // Showing booking and hiding main in one run leaves booking on top, as its own opener does.
    run([&] {
        b.show();
        game.main.hide();
    });
    QImage img = render("booking_format");
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{&b.heading, &b.formatHeading,
                                                                          &b.chooseStandard, &b.chooseTournament})
        expectDrawn(img, *c);

    run([&] { b.chooseStandard.click(); });
    pickItem(b.matchtype, 1);    // "Tag Team"
    pickItem(b.titleonline, 1);  // the tag belt
    pickItem(b.stipulation, 0);
    img = render("booking_match");
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{
             &b.matchCaption, &b.matchnum, &b.matchlevel, &b.matchtype, &b.titleonline, &b.stipulation,
             &b.chooseParticipants})
        expectDrawn(img, *c);

    run([&] { b.chooseParticipants.click(); });
    // Choosing participants must bring the roster up on top, or the row clicks below would go to
    // the wrong screen.
    ASSERT_EQ(game.desktop.top(), &game.roster);
    // Four fit wrestlers from the first page.
    int booked = 0;
    // Only rows 1 to 10 are tried, so at least four of them must be bookable for the line-up to
    // come up. A row whose name has a back colour of 0 is skipped and is not counted.
    for (int k = 1; k <= 10 && booked < 4; ++k) {
        if (game.roster.row(k).name.backColour == 0) continue;
        pickRow(k);
        // Only the first pick's profile is rendered. Push toggling must stay hidden while a
        // profile is picked for a match.
        if (booked == 0) {
            img = render("profile_pick");
            expectDrawn(img, game.profile.wrestlername);
            expectDrawn(img, game.profile.bookInMatch);
            EXPECT_FALSE(game.profile.togglePush.visible);
        }
        // Each pick is booked at once; the assert after the loop needs the fourth booking to have
        // brought the line-up up.
        run([&] { game.profile.bookInMatch.click(); });
        ++booked;
    }
    ASSERT_EQ(game.desktop.top(), &game.lineup);
    img = render("lineup");
    auto& l = game.lineup;
    // Once four are booked, the first line-up row holds a match caption with the names joined by "
    // vs ".
    EXPECT_NE(l.row(1).match.caption.find(" vs "), std::string::npos);
    for (const ui::Control* c :
         std::initializer_list<const ui::Control*>{&l.heading, &l.row(1).matchtype, &l.row(1).match, &l.ok, &l.back})
        expectDrawn(img, *c);
}

}  // namespace
