/*
 * Tests the venue screen, the playback of the night's lines and the hand-over from the results
 * screen, all through NightGame. Booking a venue charges its hire, sells tickets, fills the show
 * screen and posts merchandise news. Playback shows one of the night's angle and match lines per
 * Space. Results OK clears the night's lists and opens either the rumble or the main screen.
 */
#include <gtest/gtest.h>

#include "night_fixture.h"

namespace {

using night_test::NightGame;

struct VenueTest : ::testing::Test, NightGame {};

// Tickets sold are the lower of crowd and capacity, marked Sell-Out when the crowd is above it.
// The balance starts at 1000000, loses the hire and gains 32 per ticket. Merchandise is 7 per
// ticket: 7000 tickets give $49000.
TEST(VenueCases, ABookingSellsOnTheSmallerOfCrowdAndCapacity) {
    struct Case {
        const char* day;
        int row;
        const char* crowd;
        const char* attendence;
        double balance;
        const char* livefrom;
        std::vector<std::string> angle1;
        const char* merchandiseNews;
    };
    // Monday and Sunday shows are Live From, the others just From. A sold-out Sunday adds a line
    // to angle1, and Sunday news names the Pay Per View. An empty crowd sells nothing and charges
    // only the hire.
    const Case cases[] = {
        {"Monday", 2, "7000", "7000", 1000000 - 300000 + 32 * 7000, "Live From The Charleston Coliseum", {},
         "The total of merchandise sales at the last show was $49000."},
        {"Thursday", 3, "7001", "7000 (Sell-Out)", 1000000 - 300000 + 32 * 7000,
         "From The Municipal Auditorium, Nashville", {}, "The total of merchandise sales at the last show was $49000."},
        {"Sunday", 10, "20000", "14000 (Sell-Out)", 1000000 - 630000 + 32 * 14000, "Live From The Baltimore Arena",
         {"Welcome!", "We're coming to you live from the sold out The Baltimore Arena!"},
         "The total of merchandise sales at the Pay Per View was $98000."},
        {"Sunday", 14, "100", "100", 1000000 - 800000 + 3200, "Live From Madison Square Garden", {"Welcome!"},
         "The total of merchandise sales at the Pay Per View was $700."},
        {"Wednesday", 16, "40001", "40000 (Sell-Out)", 1000000 - 1500000 + 32 * 40000, "From The Georgia Dome", {},
         "The total of merchandise sales at the last show was $280000."},
        {"Monday", 8, "", "", 1000000 - 630000, "Live From The Kestrelmoor Arena, Detroit", {},
         "The total of merchandise sales at the last show was $0."},
    };
    for (const Case& c : cases) {
        NightGame g;
        g.date(c.day, "7", "March", "1999");
        g.game.show.attendence.caption = c.crowd;
        // Only Sunday rows seed angle1, the list a sold-out Sunday adds to.
        if (std::string(c.day) == "Sunday") g.game.night.angle1 = {"Welcome!"};
        g.game.venue.show();
        // The Yes answer is queued before the click that asks the question.
        g.dialogs.expectQuestion(true, "Confirm Booking?");
        g.run([&] { g.game.venue.row(c.row).venue.click(); });
        EXPECT_EQ(g.game.show.attendence.caption, c.attendence) << c.row;
        EXPECT_EQ(g.game.main.balance.caption, state::text(c.balance)) << c.row;
        EXPECT_EQ(g.game.show.livefrom.caption, c.livefrom);
        EXPECT_EQ(g.game.show.dateofshow.caption, std::string(c.day) + " 7 March");
        EXPECT_EQ(g.game.night.angle1, c.angle1);
        EXPECT_EQ(g.news(), std::vector<std::string>{c.merchandiseNews});
        EXPECT_EQ(g.game.desktop.top(), &g.game.show);
        EXPECT_FALSE(g.game.venue.visible());
    }
}

// Venue 16 and then venue 1 get No, so nothing is charged and the screen stays up. The third
// question gets Yes and books venue 1 for 5000 tickets.
TEST_F(VenueTest, NoLeavesTheVenueScreenUpAndBooksNothing) {
    game.show.attendence.caption = "5000";
    game.venue.show();
    dialogs.expectQuestion(false, "Confirm Booking?").expectQuestion(false).expectQuestion(true);
    run([&] { game.venue.venue16.click(); });
    run([&] { game.venue.venue1.click(); });
    EXPECT_EQ(game.main.balance.caption, "1000000");
    EXPECT_TRUE(news().empty());
    EXPECT_EQ(game.desktop.top(), &game.venue);
    run([&] { game.venue.venue1.click(); });
    EXPECT_EQ(game.main.balance.caption, state::text(1000000 - 200000 + 32 * 5000));
    EXPECT_EQ(news().size(), 1u);
}

// Row widgets keep their form names, rows run 1 to 16, and row 17 throws out_of_range.
TEST_F(VenueTest, TheScreenListsEveryVenueWithItsFigures) {
    auto& v = game.venue;
    EXPECT_EQ(v.row(1).venue.name(), "Label2");
    EXPECT_EQ(v.row(16).venue.name(), "Label52");
    EXPECT_EQ(v.row(16).capacity.name(), "Label51");
    EXPECT_THROW(v.row(17), std::out_of_range);
    // The figures are written from the numbers booking pays and sells by.
    struct Case {
        int row;
        const char* venue;
        const char* capacity;
        const char* hire;
    } cases[] = {
        {1, "Civic Centre, Philadelphia", "5,000", "$200,000"},  // the first, the smallest
        {11, "Orlando Arena, Florida", "15,000", "$675,000"},    // odd digits
        {15, "Chicago United Centre", "23,000", "$1,000,000"},   // noughts inside
        {16, "Georgia Dome", "40,000", "$1,500,000"},            // the last, the largest
    };
    for (const Case& c : cases) {
        EXPECT_EQ(v.row(c.row).venue.caption, c.venue);
        EXPECT_EQ(v.row(c.row).capacity.caption, c.capacity) << c.venue;
        EXPECT_EQ(v.row(c.row).hireCost.caption, c.hire) << c.venue;
    }
}

struct PlaybackTest : ::testing::Test, NightGame {
    // Space by default; other keys are passed to check that they do not advance.
    void press(ui::Key key = ui::Key::Space) {
        run([&] { game.playback.keyDown(key); });
    }
    std::string line() const { return game.playback.commentary.caption; }
};

// Lines play in the order angle1, match1, angle3, match3, match7, match8, with the first line
// shown as soon as playback opens.
TEST_F(PlaybackTest, EachSpaceShowsTheNextLineInPlaybackOrder) {
    auto& n = game.night;
    n.angle1 = {"Welcome!"};
    n.match1 = {"A vs B", "A wins"};
    n.angle3 = {"Backstage"};
    n.match3 = {"C vs D"};
    n.match7 = {"Main event"};
    n.match8 = {"Rumble"};
    game.show.showPicture.picture = "monday.png";
    game.show.show();
    run([&] { game.show.viewHighlights.click(); });
    EXPECT_EQ(game.desktop.top(), &game.playback);
    EXPECT_EQ(game.playback.showPicture.picture, "monday.png");
    std::vector<std::string> played = {line()};
    // Enter and other keys leave the first line in place.
    press(ui::Key::Enter);
    press(ui::Key::Other);
    EXPECT_EQ(line(), "Welcome!");
    for (int i = 0; i < 5; ++i) {
        press();
        played.push_back(line());
    }
    EXPECT_EQ(played, (std::vector<std::string>{"Welcome!", "A vs B", "A wins", "Backstage", "C vs D", "Main event"}));
    press();
    EXPECT_EQ(line(), "Rumble");
    EXPECT_EQ(game.desktop.top(), &game.playback);
    press();  // the last line stays until one more press
    EXPECT_EQ(game.desktop.top(), &game.results);
    EXPECT_FALSE(game.playback.visible());
}

// With every list empty, highlights go straight to the results and hide the show screen.
TEST_F(PlaybackTest, ANightWithNothingToPlayGoesToTheResults) {
    game.show.show();
    run([&] { game.show.viewHighlights.click(); });
    EXPECT_EQ(game.desktop.top(), &game.results);
    EXPECT_FALSE(game.show.visible());
}

// Skip reaches the results without consuming match1.
TEST_F(PlaybackTest, SkipLeavesTheUnplayedLinesAndTournamentHighlightsRestoresTheButtons) {
    game.night.match1 = {"A vs B"};
    game.show.show();
    run([&] { game.show.skipToResults.click(); });
    EXPECT_EQ(game.desktop.top(), &game.results);
    EXPECT_EQ(game.night.match1.size(), 1u);

    auto& show = game.show;
    show.viewTournamentHighlights.visible = true;
    show.viewHighlights.visible = show.skipToResults.visible = false;
    show.show();
    // Tournament highlights open the bracket and swap the three buttons' visibility back.
    run([&] { show.viewTournamentHighlights.click(); });
    EXPECT_EQ(game.desktop.top(), &game.bracket);
    EXPECT_FALSE(show.viewTournamentHighlights.visible);
    EXPECT_TRUE(show.viewHighlights.visible);
    EXPECT_TRUE(show.skipToResults.visible);
}

// The rumble opens only when heldTonight is set on a January Sunday for WWF; a rumble line in
// match8 alone is not enough. In every row OK clears match8, angle2 and heldTonight and keeps
// match2. It also hides result rows 6 and 7 and the ppv caption and shows the booking picture.
TEST(PlaybackCases, ResultsOkOpensTheRumbleOnlyAfterARumbleWasHeldTonight) {
    struct Case {
        const char* day;
        const char* month;
        const char* federation;
        bool rumbleHeld;
        bool toRumble;
    };
    const Case cases[] = {
        {"Sunday", "January", "WWF", true, true},   {"Sunday", "January", "WWF", false, false},
        {"Sunday", "January", "WCW", true, false},  {"Sunday", "February", "WWF", true, false},
        {"Monday", "January", "WWF", false, false},
    };
    for (const Case& c : cases) {
        NightGame g;
        g.date(c.day, "24", c.month, "1999");
        g.game.world.federation = c.federation;
        auto& n = g.game.night;
        n.match8 = {"Someone has won the Royal Rumble!"};  // unplayed, yet no sign of a rumble
        g.game.rumble.heldTonight = c.rumbleHeld;
        n.angle2 = {"unplayed"};
        n.match2 = {"kept"};
        auto& r = g.game.results;
        // Result rows 6 and 7 start visible, so each row can check that OK hides them.
        for (int k : {6, 7}) ui::setVisible({&r.row(k).match, &r.row(k).matchtype}, true);
        g.game.show.ppvCaption.visible = true;
        g.game.booking.showPicture.visible = false;
        r.show();
        g.run([&] { r.ok.click(); });
        EXPECT_EQ(g.game.desktop.top(), c.toRumble ? static_cast<ui::Screen*>(&g.game.rumble) : &g.game.main)
            << c.day << " " << c.month << " " << c.federation << " " << c.rumbleHeld;
        EXPECT_FALSE(r.visible());
        EXPECT_TRUE(n.match8.empty());
        EXPECT_FALSE(g.game.rumble.heldTonight);
        EXPECT_TRUE(n.angle2.empty());
        EXPECT_EQ(n.match2, std::vector<std::string>{"kept"});
        EXPECT_FALSE(r.row(6).match.visible || r.row(7).matchtype.visible);
        EXPECT_FALSE(g.game.show.ppvCaption.visible);
        EXPECT_TRUE(g.game.booking.showPicture.visible);
    }
}

}  // namespace
