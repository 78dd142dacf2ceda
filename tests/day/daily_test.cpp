/*
 * Checks `shell::nextday`, the daily turn. Each test sets a date, queues the dice draws and
 * dialogs the day should use, runs one day, and checks the result. The results include clamped
 * shared values, the rival's rating range on Fridays, release requests and board news, clearing of
 * the booking lists, and which weekday and profile open a show or a pay-per-view. The production
 * costs taken from the balance and the June tournament set-up are also checked. Most tests use
 * `quietDay`, and several also use `hands`, before running the day.
 */
#include <gtest/gtest.h>

#include "day_fixture.h"
#include "shell/daily.h"
#include "support/roster_rows.h"

using testing_support::addWrestler;

namespace set = shell::settings;

namespace {

// Runs one day and fails the test if any queued dice draw or expected dialog is left unused. It
// returns whether the game is still running.
struct Daily : ::testing::Test, day_test::DayGame {
    bool nextDay() {
        bool running = run([&] { shell::nextday(game); });
        EXPECT_EQ(dice.remaining(), 0u);
        EXPECT_EQ(dialogs.remaining(), 0u);
        return running;
    }
};

}  // namespace

// Worked values from this step: show1aud 1500 falls to 1200 and show2aud 50 rises to 80. A ppvaud
// of 10 stays as it is. The negative pops -5 and -0.5 become 0, and a ladderpop of 0 stays 0. With
// levelofpromotion 2, extrapop goes from 7 to 9.
TEST_F(Daily, KeepsSharedValuesWithinBounds) {
    hands();
    date("Tuesday", "10", "October", "2000");  // to a Wednesday: no news, no show
    set(set::profile, "2");
    auto& tv = game.tv;
    tv.show1aud = "1500";
    tv.show2aud = "50";
    tv.ppvaud = "10";
    auto& w = game.world;
    w.cagematchpop = "-5";
    w.triplecagepop = "-0.5";
    w.ladderpop = "0";
    auto& ppv = game.ppv;
    ppv.extrapop = "7";
    ppv.levelofpromotion = "2";
    quietDay();
    nextDay();
    EXPECT_EQ(tv.show1aud, "1200");
    EXPECT_EQ(tv.show2aud, "80");
    EXPECT_EQ(tv.ppvaud, "10");
    EXPECT_EQ(w.cagematchpop, "0");
    EXPECT_EQ(w.triplecagepop, "0");
    EXPECT_EQ(w.ladderpop, "0");
    EXPECT_EQ(ppv.extrapop, "9");

    // The second pass shows that an empty show1aud becomes 80 and a ppvaud of 400 falls to 350.
    tv.show1aud = "";
    tv.ppvaud = "400";
    quietDay();
    // The first step ended on a profile "2" show night with booking open, so the main screen is
    // brought back before the next day.
    game.booking.hide();  // Wednesday under profile "2" was a show night
    game.main.show();
    nextDay();
    EXPECT_EQ(tv.show1aud, "80");
    EXPECT_EQ(tv.ppvaud, "350");
}

// Thursday to Friday. The first draw is not a 1, so the other promotions stay still, and the
// second draw is Friday's drift. Under profile "1" with a range of 815–300, a 2 moves both ends up
// by 9 and a 4 moves both down by 1, while a 5 changes nothing. At a top of 820 a 1 changes
// nothing, but 819 still rises by 9 to 828. With 4 drawn, 700–350 under "2" and 700–210 under "1"
// stay put, while 700–351 moves down by 1.
TEST(DailyCases, RivalRangeDriftsOnFridays) {
    struct Case {
        const char* profile;
        const char* top;
        const char* bottom;
        int draw;
        const char* newTop;
        const char* newBottom;
    };
    const Case cases[] = {
        {"1", "815", "300", 2, "824", "309"}, {"1", "815", "300", 4, "814", "299"},
        {"1", "815", "300", 5, "815", "300"}, {"1", "820", "300", 1, "820", "300"},
        {"1", "819", "300", 3, "828", "309"}, {"2", "700", "350", 4, "700", "350"},
        {"2", "700", "351", 4, "699", "350"}, {"1", "700", "210", 4, "700", "210"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.profile) + " " + c.top + "-" + c.bottom + " draw " + std::to_string(c.draw));
        day_test::DayGame g;
        g.set(set::profile, c.profile);
        g.date("Thursday", "9", "March", "2000");
        g.game.tv.opphighestrating = c.top;
        g.game.tv.opplowestrating = c.bottom;
        g.dice.then(5, 2).then(5, c.draw);
        ASSERT_TRUE(g.run([&] { shell::nextday(g.game); }));
        EXPECT_EQ(g.game.tv.opphighestrating, c.newTop);
        EXPECT_EQ(g.game.tv.opplowestrating, c.newBottom);
    }
    // Under any other profile the Friday draw is still made, and changes nothing.
    for (int draw : {1, 4}) {
        day_test::DayGame g;
        g.set(set::profile, "3");
        g.date("Thursday", "9", "March", "2000");
        g.dice.then(5, 2).then(5, draw);
        ASSERT_TRUE(g.run([&] { shell::nextday(g.game); }));
        EXPECT_EQ(g.dice.remaining(), 0u);
        EXPECT_EQ(g.game.tv.opphighestrating, "600");
        EXPECT_EQ(g.game.tv.opplowestrating, "300");
    }
}

// Morale below 30, or empty, leads to a release request, while 30 does not: "Low" and "Empty" ask
// and "Fine" does not. Going into Saturday, the best and worst match records reset to 0 and 100,
// and each current champion is copied into the lineup.
TEST_F(Daily, ReleaseRequestsBestWorstAndWorkingChampions) {
    addWrestler(game, {.names = "Low", .pop = "50", .wages = "0", .injury = "0", .morale = "29"});
    addWrestler(game, {.names = "Fine", .pop = "50", .wages = "0", .injury = "0", .morale = "30"});
    addWrestler(game, {.names = "Empty", .pop = "50", .wages = "0", .injury = "0", .morale = ""});
    game.roster.table[0].morale = "0";
    auto& c = game.champions;
    c.belt1Champion.caption = "World Champ";
    c.belt2Champion.caption = "Second";
    c.belt3Champion.caption = "Third";
    c.belt4Champion.caption = "Fourth";
    c.belt5Champion.caption = "Vacant";
    c.belt6Champions.caption = "Tag A & Tag B";
    c.tagchamp1 = "Tag A";
    c.tagchamp2 = "Tag B";
    // Reigns well past their records: no record news among the requests.
    for (int belt = 1; belt <= 6; ++belt) game.titleHistory.currentreign(belt) = "10";
    auto& l = game.lineup;
    l.bestmatchent = "77";
    l.worstmatchent = "12";
    l.worldchamp = "Stale";
    date("Friday", "10", "March", "2000");  // to a Saturday
    quietDay();
    nextDay();
    // Saturday's board review queues first: a poor week brings its warning.
    EXPECT_EQ(game.news.newslist,
              (std::vector<std::string>{
                  "We are very unhappy with your performance lately and have decided to allow you 6 weeks to show "
                  "sufficient improvement. Should you fail to do so in 6 weeks time your contract with us will be "
                  "terminated.",
                  "We are very unhappy with your performance lately and you are currently under review.",
                  "Low has asked for his release.", "Empty has asked for his release."}));
    EXPECT_EQ(l.bestmatchent, "0");
    EXPECT_EQ(l.worstmatchent, "100");
    EXPECT_EQ(l.worldchamp, "World Champ");
    EXPECT_EQ(l.secondchamp, "Second");
    EXPECT_EQ(l.thirdchamp, "Third");
    EXPECT_EQ(l.cruiserchamp, "Fourth");
    EXPECT_EQ(l.hardcorechamp, "Vacant");
    EXPECT_EQ(l.tagchamp, "Tag A & Tag B");
    EXPECT_EQ(l.tagchamp1, "Tag A");
    EXPECT_EQ(l.tagchamp2, "Tag B");
}

// Only the promotion matching the profile has its source roster emptied: wwf under "1", wcw under
// "2", and neither under "x". The other roster keeps both rows.
TEST_F(Daily, OwnPromotionsSourceRosterIsEmptiedEveryDay) {
    auto fill = [](shell::SourceRoster& r) {
        r.clear();
        r.append(std::vector<std::string>{"Placeholder"});
        r.append(std::vector<std::string>{"Somebody"});
    };
    auto& w = game.world;
    date("Thursday", "1", "June", "2000");  // to a Friday the 2nd
    for (const char* profile : {"1", "2", "x"}) {
        SCOPED_TRACE(profile);
        set(set::profile, profile);
        fill(w.wwf);
        fill(w.wcw);
        quietDay();
        nextDay();
        EXPECT_EQ(w.wwf.count(), std::string(profile) == "1" ? 0 : 2);
        EXPECT_EQ(w.wcw.count(), std::string(profile) == "2" ? 0 : 2);
        game.news.hide();
        game.main.show();
        // The screens and the date are reset so each profile runs the same Thursday to Friday
        // step.
        date("Thursday", "1", "June", "2000");
    }
}

// For each weekday under profiles "1" and "2": angle3 and match8 are cleared on Monday, Wednesday,
// Thursday and Sunday, while match1 is always kept. A show opens on Monday, on Wednesday under "2"
// and on Thursday under "1", and each show costs 50000. Lineup row 6 is visible only on Sunday.
TEST(DailyCases, ListsClearedAndShowNightsByWeekdayAndProfile) {
    const char* const week[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    for (const std::string profile : {"1", "2"}) {
        for (int i = 0; i < 7; ++i) {
            const std::string today = week[i];
            SCOPED_TRACE(profile + " " + today);
            day_test::DayGame g;
            g.hands();
            g.set(set::profile, profile);
            // The 2nd to the 8th: no PPV Sunday, no monthly upkeep.
            g.date(week[(i + 6) % 7], std::to_string(i + 1), "May", "2000");
            auto& night = g.game.night;
            night.angle3 = {"old segment"};
            night.match8 = {"old closing"};
            night.match1 = {"kept"};
            g.quietDay();
            ASSERT_TRUE(g.run([&] { shell::nextday(g.game); }));
            EXPECT_EQ(g.dice.remaining(), 0u);

            const bool cleared = today == "Monday" || today == "Wednesday" || today == "Thursday" || today == "Sunday";
            const bool show = today == "Monday" || (today == "Wednesday" && profile == "2") ||
                              (today == "Thursday" && profile == "1");
            EXPECT_EQ(night.angle3.empty(), cleared);
            EXPECT_EQ(night.match8.empty(), cleared);
            EXPECT_EQ(night.match1, std::vector<std::string>{"kept"});
            EXPECT_EQ(g.game.booking.visible(), show);
            EXPECT_EQ(g.game.main.balance.caption, show ? "950000" : "1000000");
            EXPECT_EQ(g.game.lineup.row(6).match.visible, today == "Sunday");
        }
    }
}

TEST_F(Daily, DrawsCallTheOtherPromotionsAndTheCamp) {
    // A 1 on the daily draw calls the other promotions' move; a 1 on
    // Wednesday's draw brings the camp a prospect. Here the other promotions
    // raid the third promotion, whose roster is empty.
    date("Tuesday", "10", "October", "2000");
    // The draws are used in the order queued, and `nextDay` fails if any are left over. The news
    // names the prospect that the Wednesday camp draw brought in.
    dice.then(5, 1).then(3, 3).then(4, 3).then(3, 1).then(81, 2).then(137, 3).then(8, 1).then(38, 1);
    nextDay();
    EXPECT_EQ(fullDate(), "Wednesday 11 October 2000");
    EXPECT_EQ(game.news.wrestlername.caption, "Marty Apperley");
    EXPECT_EQ(game.desktop.top(), &game.main);
}

// The release request is queued after that day's news update, so no news screen opens on Tuesday
// and the request stays in the list.
TEST_F(Daily, TuesdayWithNothingQueuedKeepsTheMainScreen) {
    addWrestler(game, {.names = "Low", .pop = "50", .wages = "0", .injury = "0", .morale = "10"});
    date("Monday", "9", "October", "2000");
    quietDay();
    nextDay();
    EXPECT_EQ(game.desktop.top(), &game.main);
    // The request was queued after the news update: it waits for Friday.
    EXPECT_EQ(game.news.newslist, (std::vector<std::string>{"Low has asked for his release."}));
}

// The year changes along with a Monday show night: booking opens and 50000 is paid.
TEST_F(Daily, NewYearsEveToAMondayShowNight) {
    hands();
    date("Sunday", "31", "December", "2000");
    quietDay();
    nextDay();
    EXPECT_EQ(game.main.fulldate.caption, "Monday 1 January 2001");
    EXPECT_EQ(game.desktop.top(), &game.booking);
    EXPECT_EQ(game.main.balance.caption, "950000");
}

// A missing picture only produces a message. Booking still opens, and all three show pictures are
// left empty.
TEST_F(Daily, MissingShowPictureIsReportedAndTheShowStillOpens) {
    hands();
    set(set::mondayPicture, "nowhere.png");
    date("Sunday", "7", "May", "2000");
    quietDay();
    dialogs.expectMessage("The picture \"nowhere.png\" could not be shown: the file is missing or is not a picture.");
    nextDay();
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(game.desktop.top(), &game.booking);
    for (const ui::Image* image : {&game.booking.showPicture, &game.show.showPicture, &game.playback.showPicture})
        EXPECT_TRUE(image->picture.empty()) << image->name();
}

// The cost is set by quality: 5 costs 50000 for a TV show and 100000 for a PPV, 1 costs 10000 and
// 20000, and an empty quality costs nothing.
TEST(DailyCases, ProductionCostFollowsQuality) {
    struct Case {
        const char* quality;
        const char* tv;
        const char* ppv;
    };
    for (const Case& c :
         {Case{"5", "950000", "900000"}, Case{"1", "990000", "980000"}, Case{"", "1000000", "1000000"}}) {
        SCOPED_TRACE(c.quality);
        day_test::DayGame g;
        g.hands();
        g.game.tv.quality = c.quality;
        g.date("Sunday", "7", "May", "2000");
        g.quietDay();
        ASSERT_TRUE(g.run([&] { shell::nextday(g.game); }));
        EXPECT_EQ(g.game.main.balance.caption, c.tv);
        g.game.main.balance.caption = "1000000";
        g.date("Saturday", "20", "May", "2000");  // to the PPV Sunday the 21st
        g.quietDay();
        ASSERT_TRUE(g.run([&] { shell::nextday(g.game); }));
        EXPECT_EQ(g.game.main.balance.caption, c.ppv);
    }
}

// Profile "1" has its PPV Sunday from the 21st to the 27th, and profile "2" from the 11th to the
// 17th. The "x" profile has none even on the 21st. A PPV costs 100000.
TEST(DailyCases, PpvSundayWindowByProfile) {
    struct Case {
        const char* profile;
        const char* saturday;  // the day before
        bool ppv;
    };
    const Case cases[] = {
        {"1", "19", false}, {"1", "20", true},  {"1", "26", true},  {"1", "27", false},
        {"2", "9", false},  {"2", "10", true},  {"2", "16", true},  {"2", "17", false},
        {"x", "20", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.profile) + " Saturday " + c.saturday);
        day_test::DayGame g;
        g.hands();
        g.set(set::profile, c.profile);
        g.date("Saturday", c.saturday, "March", "2001");
        // Results row 6 is hidden first, so its visibility afterwards shows whether the PPV turned
        // it on.
        g.game.results.row(6).match.visible = false;
        g.quietDay();
        ASSERT_TRUE(g.run([&] { shell::nextday(g.game); }));
        auto& b = g.game.booking;
        EXPECT_EQ(g.game.desktop.top() == &b, c.ppv);
        EXPECT_EQ(g.game.main.balance.caption, c.ppv ? "900000" : "1000000");
        EXPECT_EQ(g.game.results.row(6).match.visible, c.ppv);
        EXPECT_TRUE(g.game.lineup.row(7).match.visible);
        if (!c.ppv) continue;
        EXPECT_EQ(b.heading.caption, "Booking for the Pay Per View");
        EXPECT_FALSE(b.formatHeading.visible);
        EXPECT_FALSE(b.chooseTournament.visible);
        // The PPV's caption stands in the show picture's place.
        for (ui::Control* ctl : b.matchDefinition())
            EXPECT_EQ(ctl->visible, ctl != &b.showPicture) << ctl->name();
        EXPECT_TRUE(b.ppvCaption.visible);
        EXPECT_TRUE(g.game.results.row(7).matchtype.visible);
    }
}

// The King of the Ring tournament happens only under profile "1" with federation "WWF". Any other
// combination gets the ordinary PPV booking, with mode "n". Either way the 100000 cost is paid and
// the main screen is hidden.
TEST(DailyCases, JunePpv) {
    struct Case {
        const char* profile;
        const char* code;
        bool kingOfTheRing;
    };
    for (const Case& c : {Case{"1", "WWF", true}, Case{"2", "WWF", false}, Case{"1", "XYZ", false}}) {
        SCOPED_TRACE(std::string(c.profile) + " " + c.code);
        day_test::DayGame g;
        if (!c.kingOfTheRing) g.hands();
        g.set(set::profile, c.profile);
        g.game.world.federation = c.code;
        // Enough fit wrestlers to fill the bracket.
        std::vector<std::string> entrants;
        for (int k = 1; k <= 8; ++k) {
            entrants.push_back("Entrant " + std::to_string(k));
            addWrestler(g.game, {.names = entrants.back(), .pop = "50", .wages = "0", .injury = "0", .morale = "50"});
        }
        // The Saturday is chosen so that the step lands inside each profile's PPV window.
        g.date("Saturday", c.profile == std::string("2") ? "10" : "20", "June", "2001");
        g.game.bracket.worstmatch = "5";
        g.game.booking.tournamentTitleCombo.visible = true;
        g.quietDay();
        if (c.kingOfTheRing)
            g.dialogs.expectMessage(
                "Choose the 8 wrestlers to be involved in the King Of The Ring tournament, in the order that they "
                "will fill the brackets.");
        ASSERT_TRUE(g.run([&] { shell::nextday(g.game); }));
        EXPECT_EQ(g.dialogs.remaining(), 0u);
        // The PPV's cost is paid either way, and a show follows either way.
        EXPECT_EQ(g.game.main.balance.caption, "900000");
        EXPECT_FALSE(g.game.main.visible());
        if (!c.kingOfTheRing) {
            EXPECT_EQ(g.game.desktop.top(), &g.game.booking);
            EXPECT_EQ(g.game.main.booking, "n");
            continue;
        }
        auto& played = g.game;
        // For the tournament, the roster opens in choosing mode "t" with none chosen yet and
        // worstmatch at 200. Only the eight entrants are listed, and the buttons switch to booking
        // into the bracket and viewing tournament highlights.
        EXPECT_EQ(played.desktop.top(), &played.roster);
        EXPECT_FALSE(played.booking.visible());
        EXPECT_EQ(played.main.booking, "t");
        EXPECT_EQ(played.bracket.numchosen, "0");
        EXPECT_EQ(played.bracket.worstmatch, "200");
        EXPECT_FALSE(played.roster.back.visible);
        EXPECT_FALSE(played.profile.togglePush.visible);
        EXPECT_FALSE(played.profile.openContract.visible);
        EXPECT_TRUE(played.profile.bookInMatch.visible);
        EXPECT_TRUE(played.show.viewTournamentHighlights.visible);
        EXPECT_FALSE(played.show.viewHighlights.visible);
        EXPECT_FALSE(played.show.skipToResults.visible);
        EXPECT_FALSE(played.booking.tournamentTitleCombo.visible);
        EXPECT_EQ(played.roster.viewNames, entrants);
    }
}
