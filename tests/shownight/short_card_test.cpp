// A show night with too few fit wrestlers for a full card, played through the
// booking, roster, profile and line-up screens: the card ends with the last
// match that could be filled and the night plays on to its results; a night
// without a single match is not held.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "booking/match_definition.h"
#include "platform/random_dice.h"
#include "shell/settings.h"
#include "shell/shownights.h"
#include "shownight/show_pictures.h"
#include "support/harness.h"
#include "support/play.h"
#include "support/roster_rows.h"

using testing_support::addWrestler;

namespace {

namespace s = shell::settings;

// Says OK to every box and Yes to every question, and keeps what it was shown.
struct AgreeingDialogs : platform::Dialogs {
    std::vector<std::string> shown;
    platform::Answer message(const std::string& text, platform::Buttons b, const std::string&) override {
        shown.push_back(text);
        return b == platform::Buttons::Ok ? platform::Answer::Ok : platform::Answer::Yes;
    }
    std::string input(const std::string& prompt, const std::string&, const std::string&) override {
        shown.push_back(prompt);
        return {};
    }
    int count(const std::string& text) const { return static_cast<int>(std::count(shown.begin(), shown.end(), text)); }
};

struct ShortCardGame {
    testing_support::TempFolder folder;
    platform::RandomDice dice{20261212};  // the matches' outcomes do not matter here
    AgreeingDialogs dialogs;
    platform::FixedClock clock{{2000, 5, 1, 20, 0, 0}};
    platform::SignaturePictures pictures;
    platform::Files files{folder.path()};
    game::Game game{platform::Services{dice, dialogs, clock, pictures, files}};

    ShortCardGame() {
        folder.fillFrom(testing_support::fixtures() / "day");
        auto& info = game.world.info;
        info.assign(s::kInfoLines, "");
        info[s::promotionCode] = "WWF";
        info[s::mondayShow] = "Monday Mayhem";
        info[s::mondayShowInRatings] = "Mayhem";
        info[s::mondayPicture] = "monday.png";
        info[s::profile] = "1";
        for (int b = 1; b <= 6; ++b) info[s::beltName(b)] = "Belt " + std::to_string(b);
        for (int m = 1; m <= 12; ++m) info[s::ppvName(m)] = "Brawl " + std::to_string(m);
        game.main.nextppv = "Brawl 5 2000";
        game.world.federation = "WWF";
        game.world.topbeltvalue = "40";
        game.main.balance.caption = "2000000";
        auto& tv = game.tv;
        for (std::string* v : {&tv.quality, &tv.commtotal1, &tv.commtotal2}) *v = "0";
        tv.show1aud = tv.ppvaud = "700";
        tv.show1att = tv.ppvatt = "12000";
        tv.opplowestrating = "300";
        tv.opphighestrating = "420";
        game.roster.table.append(std::vector<std::string>{"Placeholder", "0", "0", "999"});
        game.main.show();
    }

    void wrestler(const std::string& name, bool fit) {
        addWrestler(game, {.names = name,
                           .pop = "60",
                           .ent = "60",
                           .wages = "1000",
                           .values = "50000",
                           .roles = "2",
                           .faceheel = game.roster.table.count() % 2 ? "Face" : "Heel",
                           .finisher = name + " Drop",
                           .tagteam = "no",
                           .injury = fit ? "0" : "3",
                           .morale = "80",
                           .faction = "no",
                           .manager = "no",
                           .weapon = "a chair",
                           .finishertype = "p",
                           .ringstyle = "Brawler"});
    }

    // `fit` wrestlers able to fight tonight and two who are not.
    void roster(int fit) {
        for (int i = 1; i <= fit + 2; ++i) wrestler("Wrestler " + std::to_string(i), i <= fit);
    }

    void date(const std::string& day, const std::string& number, const std::string& month = "May") {
        testing_support::setDate(game, day, number, month, "2000");
    }

    // Books singles matches with no title or stipulation until the night
    // leaves the booking screen; the number booked.
    int bookSingles() {
        play::Booker booker{game, [](int) { return 0; }};
        while (game.desktop.top() == &game.booking)
            if (!booker.bookMatch()) break;
        return booker.matches;
    }

    // From the venue screen to the results of the night.
    void playToResults() {
        ASSERT_EQ(game.desktop.top(), &game.venue);
        game.dispatch([&] { game.venue.row(1).venue.click(); });
        game.dispatch([&] { game.show.viewHighlights.click(); });
        for (int lines = 0; game.desktop.top() == &game.playback && lines < 5000; ++lines)
            game.dispatch([&] { game.playback.keyDown(ui::Key::Space); });
        ASSERT_EQ(game.desktop.top(), &game.results);
    }
};

struct ShortCard : ::testing::Test, ShortCardGame {};

TEST(ShortCardCases, TwoSinglesMatchesCloseTheShowOnAMondayAndOnAPayPerView) {
    struct Case {
        const char* day;
        const char* number;
        int rows;             // of the line-up and the results
        const char* nextppv;  // from "Brawl 5 2000"
    };
    for (const Case c : {Case{"Monday", "1", 5, "Brawl 5 2000"}, Case{"Sunday", "21", 7, "Brawl 6 2000"}}) {
        SCOPED_TRACE(c.day);
        ShortCardGame night;
        night.roster(4);
        night.date(c.day, c.number);
        auto& g = night.game;
        g.dispatch([&] { shell::shownights(g); });
        ASSERT_EQ(g.desktop.top(), &g.booking);
        EXPECT_EQ(g.main.nextppv, c.nextppv);

        EXPECT_EQ(night.bookSingles(), 2);
        EXPECT_EQ(night.dialogs.count(booking::kCardEndsHere), 1);
        // The last-match chain ran: the night is over and a fresh card waits.
        EXPECT_EQ(g.booking.matchnum.caption, "1");
        EXPECT_EQ(g.main.booking, "n");
        EXPECT_TRUE(g.night.cardList.empty());
        night.playToResults();
        EXPECT_NE(g.show.attendence.caption, "");
        for (int k = 1; k <= c.rows; ++k)
            EXPECT_EQ(g.results.row(k).match.caption.empty(), k > 2) << k;
        g.dispatch([&] { g.results.ok.click(); });
        EXPECT_EQ(g.desktop.top(), &g.main);
    }
}

TEST_F(ShortCard, AFullCardIsNotCutShort) {
    roster(10);
    date("Monday", "1");
    game.dispatch([&] { shell::shownights(game); });
    EXPECT_EQ(bookSingles(), 5);
    EXPECT_EQ(dialogs.count(booking::kCardEndsHere), 0);
    playToResults();
    for (int k = 1; k <= 5; ++k) EXPECT_NE(game.results.row(k).match.caption, "") << k;
}

TEST(ShortCardCases, ANightWithoutASingleMatchIsNotHeld) {
    struct Case {
        const char* day;
        const char* number;
        const char* month;
        const char* nextppv;  // before and after: a pay-per-view passes as a held one does
        const char* after;
    };
    // A Monday, a pay-per-view, and the June one that would be the King Of The Ring.
    for (const Case c : {Case{"Monday", "1", "May", "Brawl 5 2000", "Brawl 5 2000"},
                         Case{"Sunday", "21", "May", "Brawl 5 2000", "Brawl 6 2000"},
                         Case{"Sunday", "25", "June", "Brawl 6 2000", "Brawl 7 2000"}}) {
        SCOPED_TRACE(std::string(c.day) + " " + c.month);
        ShortCardGame night;
        night.roster(1);
        night.date(c.day, c.number, c.month);
        auto& g = night.game;
        g.tv.quality = "3";
        g.main.nextppv = c.nextppv;
        g.dispatch([&] { shell::shownights(g); });
        EXPECT_EQ(night.dialogs.shown, std::vector<std::string>{booking::kNoShowTonight});
        EXPECT_EQ(g.desktop.top(), &g.main);
        EXPECT_FALSE(g.booking.visible());
        EXPECT_FALSE(g.roster.visible());
        // Nothing paid, nothing of a pay-per-view set up; only its calendar moves on.
        EXPECT_EQ(g.main.balance.caption, "2000000");
        EXPECT_EQ(g.main.nextppv, c.after);
        EXPECT_TRUE(g.night.angle1.empty());

        // The next TV night, with everyone fit again, is an ordinary show.
        for (int i = 1; i < g.roster.table.count(); ++i) g.roster.table[i].injury = "0";
        night.dialogs.shown.clear();
        night.date("Monday", "1", "July");
        g.dispatch([&] { shell::shownights(g); });
        ASSERT_EQ(g.desktop.top(), &g.booking);
        EXPECT_TRUE(night.dialogs.shown.empty());
        EXPECT_EQ(g.main.balance.caption, "1970000");
        EXPECT_NE(g.booking.showPicture.picture, "");
        g.dispatch([&] { g.booking.chooseStandard.click(); });
        for (shownight::PictureWithCaption p : shownight::showPictures(g)) {
            SCOPED_TRACE(p.picture.screen().name());
            EXPECT_TRUE(p.picture.visible);
            EXPECT_FALSE(p.caption.visible);
            EXPECT_EQ(p.picture.picture, g.booking.showPicture.picture);
        }
        for (int k : {6, 7}) EXPECT_FALSE(g.results.row(k).match.visible) << k;
    }
}

// A ring name may stand on two rows: it is one wrestler, fit only while no row
// of it is injured.
TEST(ShortCardCases, ANameOnTwoRowsIsOneWrestler) {
    struct Row {
        const char* name;
        bool fit;
    };
    struct Case {
        std::vector<Row> rows;
        std::vector<std::string> card;
        int fitandfree;
    };
    const std::vector<Case> cases = {
        {{{"Ace", true}, {"Ace", true}}, {}, 1},
        {{{"Ace", true}, {"Ace", false}, {"Bolt", true}}, {}, 1},
        {{{"Ace", true}, {"Bolt", true}, {"Ace", true}}, {"Bolt"}, 1},
        {{{"Ace", true}, {"Bolt", true}, {"Crag", true}, {"Crag", true}}, {"Ace"}, 2},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        ShortCardGame night;
        for (const Row& r : cases[i].rows) night.wrestler(r.name, r.fit);
        night.game.night.cardList = cases[i].card;
        EXPECT_EQ(booking::fitandfree(night.game), cases[i].fitandfree);
    }
}

// Three fit names, one of them on two rows: one singles match ends the card,
// where counting rows would offer a second the roster cannot fill.
TEST_F(ShortCard, ANameOnTwoRowsDoesNotOpenAMatchThatCannotBeFilled) {
    for (const char* name : {"Ace", "Bolt", "Crag", "Crag"}) wrestler(name, true);
    date("Monday", "1");
    game.dispatch([&] { shell::shownights(game); });
    EXPECT_EQ(bookSingles(), 1);
    EXPECT_EQ(dialogs.count(booking::kCardEndsHere), 1);
    playToResults();
}

}  // namespace
