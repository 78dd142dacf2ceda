// The June pay-per-view of a new game on the shipped data, played from the
// main screen: the King Of The Ring's picks, the venue, the show screen
// introducing the pay-per-view, the bracket to its end and the main screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "new_game_fixture.h"
#include "shownight/show_pictures.h"

namespace {

struct JunePpv : events_test::NewGame {
    JunePpv() : NewGame(20000620) {}
    play::Booker booker{g, [](int) { return 0; }};

    // Every screen's show picture, or the PPV caption in its place.
    void expectPpvLook(bool ppv) {
        for (shownight::PictureWithCaption p : shownight::showPictures(g)) {
            EXPECT_EQ(p.caption.visible, ppv);
            EXPECT_EQ(p.picture.visible, !ppv);
        }
    }
};

TEST_F(JunePpv, TheKingOfTheRingIsIntroducedAsThePayPerViewItIs) {
    ASSERT_NO_FATAL_FAILURE(startFirstPromotion());
    auto& m = g.main;
    m.day = "Saturday";
    m.number = "20";
    m.month = "June";
    m.year = "2000";

    run([&] { m.nextDay.click(); });
    ASSERT_EQ(g.desktop.top(), &g.roster);
    const std::vector<std::string> fit = booker.available();
    ASSERT_GE(fit.size(), 8u);
    for (int k = 0; k < 8; ++k) ASSERT_TRUE(booker.book(fit[k])) << fit[k];

    ASSERT_EQ(g.desktop.top(), &g.venue);
    run([&] { g.venue.row(1).venue.click(); });
    ASSERT_EQ(g.desktop.top(), &g.show);
    EXPECT_EQ(g.show.ppvCaption.caption, "King Of The Ring 2000");
    expectPpvLook(true);

    run([&] { g.show.viewTournamentHighlights.click(); });
    ASSERT_EQ(g.desktop.top(), &g.bracket);
    for (int presses = 0; g.desktop.top() == &g.bracket && presses < 100; ++presses)
        run([&] { g.bracket.keyDown(ui::Key::Space); });
    ASSERT_EQ(g.desktop.top(), &m);
    EXPECT_EQ(m.booking, "n");
    expectPpvLook(false);
}

}  // namespace
