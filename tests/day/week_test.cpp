#include <gtest/gtest.h>

#include "day_fixture.h"
#include "shell/daily.h"
#include "support/roster_rows.h"

using testing_support::addWrestler;

namespace {

struct Week : ::testing::Test, day_test::DayGame {
    Week() {
        addWrestler(game, {.names = "Hurt Harry", .pop = "60", .wages = "1000", .injury = "2", .morale = "50"});
        addWrestler(game, {.names = "Sad Sam", .pop = "40", .wages = "500", .injury = "0", .morale = "20"});
        addWrestler(game, {.names = "Ace Avery", .pop = "80", .wages = "2000", .injury = "0", .morale = "60"});
    }

    // One click of "Next Day"; every draw it makes must have been scripted.
    void nextDay() {
        ASSERT_TRUE(run([&] { game.main.nextDay.click(); }));
        EXPECT_EQ(dice.remaining(), 0u);
        EXPECT_EQ(dialogs.remaining(), 0u);
    }
    // Reads the news screen to its end and returns the sentences shown.
    std::vector<std::string> readNews() {
        std::vector<std::string> shown;
        auto& n = game.news;
        for (int guard = 0; n.visible() && guard < 50; ++guard) {
            shown.push_back(n.news.caption);
            run([&] { n.ok.click(); });
        }
        return shown;
    }
    // The show itself comes later; the test goes back to the main screen.
    void leaveShow() {
        game.booking.hide();
        game.main.show();
    }
    void expectFormatChoice(const std::string& heading) {
        auto& b = game.booking;
        EXPECT_EQ(game.desktop.top(), &b);
        EXPECT_FALSE(game.main.visible());
        EXPECT_EQ(b.heading.caption, heading);
        EXPECT_TRUE(b.formatHeading.visible);
        EXPECT_EQ(b.formatHeading.caption, "Choose The Format For The Show");
        EXPECT_TRUE(b.chooseStandard.visible);
        EXPECT_TRUE(b.chooseTournament.visible);
        EXPECT_TRUE(b.chooseTournament.enabled);
        for (ui::Control* c : b.matchDefinition()) EXPECT_FALSE(c->visible) << c->name();
    }
};

const char* const kSam = "Sad Sam has asked for his release.";

}  // namespace

TEST_F(Week, AWeekOfNextDayFromSundayTheSecond) {
    date("Sunday", "2", "January", "2000");
    game.night.angle1 = {"old segment"};
    game.night.match6 = {"old report"};

    quietDay();
    nextDay();
    EXPECT_EQ(game.main.fulldate.caption, "Monday 3 January 2000");
    expectFormatChoice("Booking For Monday Mayhem");
    EXPECT_EQ(game.main.balance.caption, "950000");
    EXPECT_FALSE(game.booking.showPicture.picture.empty());
    EXPECT_EQ(game.booking.showPicture.picture, game.show.showPicture.picture);
    EXPECT_EQ(game.booking.showPicture.picture, game.playback.showPicture.picture);
    EXPECT_TRUE(game.night.angle1.empty());
    EXPECT_TRUE(game.night.match6.empty());
    EXPECT_FALSE(game.lineup.row(6).match.visible);
    leaveShow();

    // Tuesday: the news screen opens on Monday's request; Tuesday's own waits behind it.
    quietDay();
    nextDay();
    EXPECT_EQ(game.main.fulldate.caption, "Tuesday 4 January 2000");
    EXPECT_EQ(game.desktop.top(), &game.news);
    EXPECT_EQ(readNews(), (std::vector<std::string>{kSam, kSam}));
    EXPECT_EQ(game.desktop.top(), &game.main);
    EXPECT_EQ(game.main.balance.caption, "950000");

    // Wednesday under profile "1": a draw for the training camp, no show.
    quietDay();
    nextDay();
    EXPECT_EQ(game.desktop.top(), &game.main);
    EXPECT_EQ(game.main.balance.caption, "950000");

    quietDay();
    nextDay();
    EXPECT_EQ(game.main.fulldate.caption, "Thursday 6 January 2000");
    expectFormatChoice("Booking For Midweek Brawl");
    EXPECT_EQ(game.main.balance.caption, "900000");
    leaveShow();

    // Friday: injuries, then wages, then the news; the rival's range drifts on a draw.
    quietDay();
    nextDay();
    EXPECT_EQ(game.main.balance.caption, "896500");
    EXPECT_EQ(game.desktop.top(), &game.news);
    EXPECT_EQ(readNews(), (std::vector<std::string>{kSam, kSam,
                                                    "Hurt Harry will be fit to wrestle again in 1 week.",
                                                    "The total amount of wages paid this week was $3500.", kSam}));
    EXPECT_EQ(game.tv.opphighestrating, "600");
    EXPECT_FALSE(game.main.openMerchandise.visible);

    quietDay();
    nextDay();
    EXPECT_EQ(game.main.fulldate.caption, "Saturday 8 January 2000");
    EXPECT_TRUE(game.main.openMerchandise.visible);
    EXPECT_EQ(game.desktop.top(), &game.main);

    // An ordinary Sunday: line-up rows 6 and 7 ready, no show.
    quietDay();
    nextDay();
    EXPECT_EQ(game.main.fulldate.caption, "Sunday 9 January 2000");
    EXPECT_FALSE(game.main.openMerchandise.visible);
    EXPECT_TRUE(game.lineup.row(6).match.visible);
    EXPECT_TRUE(game.lineup.row(7).matchtype.visible);
    EXPECT_EQ(game.desktop.top(), &game.main);
    EXPECT_EQ(game.main.balance.caption, "896500");
    // Saturday's board review, then the requests of Saturday and Sunday.
    EXPECT_EQ(game.news.newslist,
              (std::vector<std::string>{"You are currently doing a good job.", kSam, kSam}));
    EXPECT_EQ(game.main.ratingpluspercent.caption, "71%");
}
