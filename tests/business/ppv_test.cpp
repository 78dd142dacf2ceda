/*
 * Tests the PPV calendar and the PPV promotion screen. business::PPV names the day's PPV from the
 * calendar month's name setting and the year, puts that name on the booking, show and playback
 * screens in place of their pictures, and opens the night with a welcome line. updatenextppv moves
 * main.nextppv on to the following month's name. The screen opened from the main screen announces
 * the next PPV and its date, and sells one of three promotion levels, taking money from the
 * balance and recording the level.
 */
#include <gtest/gtest.h>

#include "business/ppv_calendar.h"
#include "business/ppv_screen.h"
#include "business_fixture.h"
#include "shell/calendar.h"
#include "state/value.h"

namespace {

using business_test::BusinessGame;
namespace set = shell::settings;

struct Ppv : ::testing::Test, BusinessGame {
    // Runs what a PPV Sunday does, in this order: name the PPV, then move the next PPV on.
    void ppvSunday() {
        business::PPV(game);
        business::updatenextppv(game);
    }
    // Opens the PPV screen through the main screen's button.
    void open() { ASSERT_TRUE(run([&] { game.main.openPayPerView.click(); })); }
};

// A year and a half day by day: each month has one PPV Sunday in its window,
// which names the calendar month's PPV and moves the next PPV on, December's
// to January's of the next year.
TEST_F(Ppv, NamedAcrossTheYearUnderBothProfiles) {
    // Both profiles are checked because their windows differ: profile "1" holds PPVs on the 21st
    // to 27th, and profile "2" on the 11th to 17th.
    for (const char* profile : {"1", "2"}) {
        set(set::profile, profile);
        date("Saturday", "1", "January", "2000");
        game.main.nextppv = "Brawl 1 2000";
        std::vector<std::string> named, next;
        // 548 one-day steps from 1 January 2000 cover January 2000 through June 2001, which is
        // eighteen months and eighteen PPV Sundays.
        for (int d = 0; d < 548; ++d) {
            // The calendar is copied, stepped one day and written back through date before the day
            // is tested.
            state::Calendar c = game.main.calendar();
            state::stepdate(c);
            date(c.day, c.number, c.month, c.year);
            if (!business::isppvsunday(c, profile)) continue;
            const double day = state::val(c.number);
            EXPECT_TRUE(std::string(profile) == "1" ? day >= 21 && day <= 27 : day >= 11 && day <= 17);
            // Clearing angle1 first lets the check below see this PPV's welcome line alone.
            game.night.angle1.clear();
            ppvSunday();
            named.push_back(game.booking.ppvCaption.caption);
            next.push_back(game.main.nextppv);
            EXPECT_EQ(game.show.ppvCaption.caption, named.back());
            EXPECT_EQ(game.playback.ppvCaption.caption, named.back());
            EXPECT_EQ(game.night.angle1, (std::vector<std::string>{"Welcome to " + named.back() + "!"}));
        }
        std::vector<std::string> expectedNamed, expectedNext;
        for (int m = 0; m < 18; ++m) {
            // Month m names "Brawl (m%12+1) (2000+m/12)"; for example, m = 11 names "Brawl 12
            // 2000" and expects the next PPV to be "Brawl 1 2001".
            expectedNamed.push_back("Brawl " + std::to_string(m % 12 + 1) + " " + std::to_string(2000 + m / 12));
            expectedNext.push_back("Brawl " + std::to_string((m + 1) % 12 + 1) + " " +
                                   std::to_string(2000 + (m + 1) / 12));
        }
        EXPECT_EQ(named, expectedNamed) << profile;
        EXPECT_EQ(next, expectedNext) << profile;
    }
}

// The captions take the pictures' place; the next PPV moves on only from a
// PPV of the calendar year, to the month after the one it names.
TEST_F(Ppv, NamingAndMovingOn) {
    struct Case {
        const char* month;
        const char* nextBefore;
        const char* caption;
        const char* nextAfter;
    };
    // June's PPV is named from the calendar ("Brawl 6 2000"), but the next PPV moves on from the
    // name it held ("Brawl 4" to "Brawl 5"). A name from an earlier year, or one matching no
    // month, is left unchanged.
    const Case cases[] = {
        {"March", "Brawl 3 2000", "Brawl 3 2000", "Brawl 4 2000"},
        {"June", "Brawl 4 2000", "Brawl 6 2000", "Brawl 5 2000"},
        {"December", "Brawl 12 2000", "Brawl 12 2000", "Brawl 1 2001"},
        {"March", "Brawl 3 1999", "Brawl 3 2000", "Brawl 3 1999"},
        {"March", "Something else", "Brawl 3 2000", "Something else"},
    };
    for (const Case& c : cases) {
        date("Sunday", "21", c.month, "2000");
        game.main.nextppv = c.nextBefore;
        game.night.angle1.clear();
        ppvSunday();
        EXPECT_EQ(game.booking.ppvCaption.caption, c.caption) << c.month;
        EXPECT_EQ(game.main.nextppv, c.nextAfter) << c.nextBefore;
    }
    // After these runs the three captions are visible and the three show pictures they replace are
    // hidden.
    for (ui::Control* shown : std::initializer_list<ui::Control*>{&game.booking.ppvCaption, &game.show.ppvCaption,
                                                                   &game.playback.ppvCaption})
        EXPECT_TRUE(shown->visible);
    for (ui::Control* hidden : std::initializer_list<ui::Control*>{&game.booking.showPicture, &game.show.showPicture,
                                                                    &game.playback.showPicture})
        EXPECT_FALSE(hidden->visible);

    // Two months of one name: the first of them decides.
    set(set::ppvName(4), "Brawl 2");
    game.main.nextppv = "Brawl 2 2000";
    business::updatenextppv(game);
    EXPECT_EQ(game.main.nextppv, "Brawl 3 2000");

    // An empty name leaves a blank before the year.
    set(set::ppvName(3), "");
    date("Sunday", "21", "March", "2000");
    game.night.angle1.clear();
    business::PPV(game);
    EXPECT_EQ(game.night.angle1, (std::vector<std::string>{"Welcome to  2000!"}));
}

// The screen finds the next PPV Sunday by a look-ahead on a copy of the
// calendar, which it leaves as it was.
TEST_F(Ppv, DateOfTheNextPpv) {
    struct Case {
        const char* profile;
        const char* day;
        const char* number;
        const char* month;
        std::string text;
    };
    const std::string question = "What level of promotion will you give this Pay Per View?";
    const std::string tomorrow =
        "The next Pay Per View is Brawl 4 2000. The date of this Pay Per View will be announced tomorrow. What level "
        "of promotion will you give it?";
    // On any Sunday the screen says the date will be announced tomorrow. From other days it looks
    // ahead to the next PPV Sunday in the profile's window: from Monday 22 March under profile
    // "1", March's window has passed, so it finds April 25. Profile "3" and a day numbered 40 both
    // end in the same "tomorrow" text.
    const Case cases[] = {
        {"1", "Saturday", "20", "March", "The next Pay Per View is Brawl 4 2000, on March 21. " + question},
        {"1", "Sunday", "21", "March", tomorrow},
        {"1", "Sunday", "7", "March", tomorrow},
        {"1", "Monday", "8", "March", "The next Pay Per View is Brawl 4 2000, on March 21. " + question},
        {"1", "Monday", "22", "March", "The next Pay Per View is Brawl 4 2000, on April 25. " + question},
        {"2", "Monday", "8", "March", "The next Pay Per View is Brawl 4 2000, on March 14. " + question},
        {"3", "Monday", "8", "March", tomorrow},
        // A damaged date never reaches a PPV Sunday; the look-ahead gives up.
        {"1", "Monday", "40", "April", tomorrow},
    };
    for (const Case& c : cases) {
        set(set::profile, c.profile);
        date(c.day, c.number, c.month, "2000");
        game.main.nextppv = "Brawl 4 2000";
        // The calendar is copied before opening the screen so the check can show that the
        // look-ahead leaves the game's date untouched.
        const state::Calendar before = game.main.calendar();
        open();
        EXPECT_EQ(game.ppv.promointro.caption, c.text) << c.day << " " << c.number << " " << c.month;
        EXPECT_TRUE(game.main.calendar() == before);
        EXPECT_EQ(game.desktop.top(), &game.ppv);
        EXPECT_FALSE(game.main.visible());
        // The screens are swapped back directly, so each case opens the screen from the same
        // starting point.
        game.ppv.hide();
        game.main.show();
    }
}

// Not bought: the three levels and a way back. Bought: the level's sentence
// and "OK" alone.
TEST_F(Ppv, BoughtOrNot) {
    struct Case {
        const char* promotion;
        const char* level;
        std::string tail;
    };
    // Only a promotion of "n" counts as not bought, so "?" is treated as bought. Levels 1, 2 and 5
    // give basic, regular and extensive promotion, and a bought level of 0 gives no sentence at
    // all.
    const Case cases[] = {
        {"n", "0", "What level of promotion will you give this Pay Per View?"},
        {"y", "1", "This Pay Per View is being given basic promotion."},
        {"y", "2", "This Pay Per View is being given regular promotion."},
        {"y", "5", "This Pay Per View is being given extensive promotion."},
        {"y", "0", ""},
        {"?", "2", "This Pay Per View is being given regular promotion."},
    };
    auto& s = game.ppv;
    for (const Case& c : cases) {
        game.main.ppvpromotion = c.promotion;
        s.levelofpromotion = c.level;
        open();
        const bool bought = std::string(c.promotion) != "n";
        // The next PPV's name is left blank in these cases, so the intro has an empty name before
        // the comma.
        EXPECT_EQ(s.promointro.caption, "The next Pay Per View is , on March 21. " + c.tail) << c.promotion << c.level;
        EXPECT_EQ(s.ok.visible, bought);
        EXPECT_EQ(s.back.visible, !bought);
        // The level buttons appear only while no promotion has been bought; once bought, OK is the
        // only way out.
        for (int k = 1; k <= business::PpvScreen::kLevels; ++k) EXPECT_EQ(s.levelButton(k).visible, !bought);
        ASSERT_TRUE(run([&] { (bought ? s.ok : s.back).click(); }));
        EXPECT_EQ(game.desktop.top(), &game.main);
    }
}

TEST_F(Ppv, BuyingALevel) {
    struct Case {
        int button;
        const char* balance;
        const char* level;
        const char* message;
    };
    // Starting each case from 1,000,000: basic costs 250,000, regular 500,000 and extensive all
    // 1,000,000. These record levels 1, 2 and 5.
    const Case cases[] = {
        {1, "750000", "1", "Basic Promotion has now begun for Brawl 4 2000."},
        {2, "500000", "2", "Regular Promotion has now begun for Brawl 4 2000."},
        {3, "0", "5", "Extensive Promotion has now begun for Brawl 4 2000."},
    };
    auto& s = game.ppv;
    for (const Case& c : cases) {
        game.main.balance.caption = "1000000";
        game.main.ppvpromotion = "n";
        s.levelofpromotion = "0";
        game.main.nextppv = "Brawl 4 2000";
        open();
        // The message is queued before the click, and remaining() being 0 afterwards shows it was
        // shown exactly once.
        dialogs.expectMessage(c.message);
        ASSERT_TRUE(run([&] { s.levelButton(c.button).click(); }));
        EXPECT_EQ(dialogs.remaining(), 0u);
        EXPECT_EQ(game.main.balance.caption, c.balance);
        EXPECT_EQ(s.levelofpromotion, c.level);
        EXPECT_EQ(game.main.ppvpromotion, "y");
        EXPECT_EQ(game.desktop.top(), &game.main);
    }
    // A purchase is made whatever the balance.
    game.main.balance.caption = "100000";
    game.main.ppvpromotion = "n";
    open();
    dialogs.expectMessage();
    // From a balance of 100,000, extensive promotion's 1,000,000 leaves -900,000.
    ASSERT_TRUE(run([&] { s.buyExtensive.click(); }));
    EXPECT_EQ(game.main.balance.caption, "-900000");
}

// The screen can be left without buying, by "Back" or Escape, changing nothing.
TEST_F(Ppv, LeftWithoutBuying) {
    auto& s = game.ppv;
    // The unary plus turns each captureless lambda into a plain function pointer, so both share
    // one type in the initializer list.
    for (auto leave : {+[](business::PpvScreen& p) { p.back.click(); },
                       +[](business::PpvScreen& p) { p.keyDown(ui::Key::Escape); }}) {
        open();
        // Space alone does not close the screen.
        ASSERT_TRUE(run([&] { s.keyDown(ui::Key::Space); }));
        EXPECT_EQ(game.desktop.top(), &s);
        ASSERT_TRUE(run([&] { leave(s); }));
        EXPECT_EQ(game.desktop.top(), &game.main);
        // Leaving leaves the balance, the bought flag, the level and extrapop as they were before
        // the screen opened.
        EXPECT_EQ(game.main.balance.caption, "1000000");
        EXPECT_EQ(game.main.ppvpromotion, "n");
        EXPECT_EQ(s.levelofpromotion, "0");
        EXPECT_EQ(s.extrapop, "0");
    }
}

}  // namespace
