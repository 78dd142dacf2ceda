/*
 * Checks the show night's figures one shownight function at a time: production and commentary
 * bonuses, Monday, midweek and pay-per-view ratings, attendance and venue cost, the fans' verdict,
 * and morale of stars left off the card. Each case builds a fresh NightGame, so nothing carries
 * between cases. It then overwrites the few text fields the function reads and queues dice where
 * the function draws. Finally it compares the text fields, balance and news lines the call leaves.
 */
#include <gtest/gtest.h>

#include "night_fixture.h"
#include "shownight/ratings.h"
#include "shownight/venues.h"
#include "shownight/verdict.h"
#include "support/roster_rows.h"

using testing_support::addWrestler;

namespace {

using night_test::NightGame;

// Joins the gtest fixture with NightGame so TEST_F bodies reach game, dice and news() directly.
struct FiguresTest : ::testing::Test, NightGame {};

TEST(FiguresCases, ProductionAndCommentaryBonusesByDay) {
    struct Case {
        const char* day;
        const char* pop;
        const char* ent;
    };
    // With the same quality and commentary totals, Monday and Sunday share the highest pair,
    // Wednesday and Thursday a middle pair, and Friday gets 50 and 0.
    const Case cases[] = {{"Monday", "94", "44"}, {"Sunday", "94", "44"},   {"Thursday", "70", "20"},
                          {"Wednesday", "70", "20"}, {"Friday", "50", "0"}};
    for (const Case& c : cases) {
        NightGame g;
        g.date(c.day, "1", "May", "1999");
        g.game.tv.quality = "5";
        g.game.tv.commtotal1 = "89";
        g.game.tv.commtotal2 = "41";
        shownight::popenttvprod(g.game);
        EXPECT_EQ(g.game.night.totalpop, c.pop) << c.day;
        EXPECT_EQ(g.game.night.totalent, c.ent) << c.day;
    }
}

TEST(FiguresCases, MondayRatingPassesThroughItsTextForm) {
    struct Case {
        const char* draw;
        const char* audience;
        const char* rating;
    };
    // 57% of 800 is 455.99999999999994 before its text form; 759 / 660 is just under 115%.
    const Case cases[] = {{"377", "800", "4.56"}, {"350", "800", "4.24"}, {"759", "100", "1.14"},
                          {"0", "800", "0"},        {"-200", "800", "0"},   {"350", "-800", "0"},
                          {"594", "500", "4.5"}};
    // Zero or negative draw or audience gives a flat "0" rating rather than a negative one; the
    // last case shows a rounded figure losing its trailing zero in text form.
    for (const Case& c : cases) {
        NightGame g;
        g.game.night.totalpop = c.draw;
        g.game.tv.show1aud = c.audience;
        g.game.tv.opplowestrating = "820";
        g.game.tv.opphighestrating = "820";
        // With the rival's lowest and highest figures both 820, its rating comes out 8.2 whatever
        // roll is queued here.
        g.dice.then(1, 1);
        shownight::ratings(g.game);
        EXPECT_EQ(g.game.night.rating1, c.rating) << c.draw;
        EXPECT_EQ(g.game.night.rating2, "8.2");
    }
}

// The fixture's draw of 350 against its Monday audience of 800 gives the same 4.24 as the table
// above. The rival figure comes from the queued dice and the fixture's own rival settings. The
// news line takes both show names from the settings.
TEST_F(FiguresTest, MondayNewsRivalRatingAndDateLine) {
    game.night.totalpop = "350";
    dice.then(301, 151);
    shownight::ratings(game);
    EXPECT_EQ(game.night.rating2, "4.5");
    EXPECT_EQ(game.tv.fromwhen.caption, "From Monday 14 September 1998");
    EXPECT_EQ(news(),
              (std::vector<std::string>{
                  "This week's Monday night ratings: Monday Mayhem drew a 4.24 compared to Rival Rumble's 4.5"}));
}

// A midweek rating is made only on the profile's day: Thursday for profile 1, Wednesday for
// profile 2. Otherwise rating1, rating2 and the news are all left alone.
TEST(FiguresCases, MidweekRatingOnlyOnTheProfilesDay) {
    struct Case {
        const char* day;
        const char* profile;
        bool rated;
    };
    const Case cases[] = {{"Thursday", "1", true}, {"Wednesday", "2", true}, {"Wednesday", "1", false},
                          {"Thursday", "2", false}};
    for (const Case& c : cases) {
        NightGame g;
        g.date(c.day, "3", "May", "1999");
        g.set(night_test::s::profile, c.profile);
        g.game.night.totalpop = "290";
        g.game.night.rating2 = "7";
        shownight::ratings(g.game);
        EXPECT_EQ(g.game.night.rating1, c.rated ? "2" : "0") << c.day;  // "0" until a first rating
        EXPECT_EQ(g.game.night.rating2, "7");
        EXPECT_EQ(g.news(), c.rated ? std::vector<std::string>{"This week's Midweek Brawl drew a 2 rating."}
                                    : std::vector<std::string>{});
    }
}

// On a Sunday the buy rate goes to the world, buys to rating2 and the gross to rating1. The gross
// is also added to the fixture's balance of 1000000 and reported in two news lines.
TEST(FiguresCases, PayPerViewBuysAndGross) {
    struct Case {
        const char* draw;
        const char* audience;
        const char* rate;
        const char* buys;
        const char* gross;
    };
    const Case cases[] = {{"600", "150", "0.94", "324300", "4864500"},
                          {"950", "57", "0.57", "196649", "2949735"},
                          {"-100", "150", "0", "0", "0"}};
    for (const Case& c : cases) {
        NightGame g;
        g.date("Sunday", "20", "September", "1998");
        g.game.booking.ppvCaption.caption = "Harvest Havoc 1998";
        g.game.night.totalpop = c.draw;
        g.game.tv.ppvaud = c.audience;
        shownight::ratings(g.game);
        EXPECT_EQ(g.game.world.lastppvbuyrate, c.rate);
        EXPECT_EQ(g.game.night.rating2, c.buys);
        EXPECT_EQ(g.game.night.rating1, c.gross);
        EXPECT_EQ(g.game.main.balance.caption, state::text(1000000 + std::stod(c.gross)));
        EXPECT_EQ(g.news(), (std::vector<std::string>{
                                std::string("Harvest Havoc 1998 drew a buy rate of ") + c.rate + " with " + c.buys +
                                    " buys.",
                                std::string("The company gross from the Pay Per View was $") + c.gross}));
    }
}

// Attendance is written from the draw and that night's potential, and is held at zero when either
// is negative.
TEST(FiguresCases, AttendanceKeepsThePercentageUncutAndNeverGoesBelowZero) {
    struct Case {
        const char* day;
        const char* draw;
        const char* potential;
        const char* crowd;
    };
    // Monday 350 of 9000 gives 4772, Thursday 290 of 6000 gives 3000, and Sunday 475 of 15000
    // gives 7500. On a Tuesday the caption keeps its "old" text, so no show's attendance is set.
    const Case cases[] = {{"Monday", "350", "9000", "4772"}, {"Thursday", "290", "6000", "3000"},
                          {"Sunday", "475", "15000", "7500"}, {"Monday", "-75", "9000", "0"},
                          {"Monday", "350", "-500", "0"},     {"Tuesday", "350", "9000", "old"}};
    for (const Case& c : cases) {
        NightGame g;
        g.date(c.day, "1", "May", "1999");
        g.game.night.totalpop = c.draw;
        g.game.tv.show1att = g.game.tv.show2att = g.game.tv.ppvatt = c.potential;
        g.game.show.attendence.caption = "old";
        shownight::putonattendence(g.game);
        EXPECT_EQ(g.game.show.attendence.caption, c.crowd) << c.day << " " << c.draw;
    }
}

// An empty house pays nothing at the gate: the venue costs its hire alone.
TEST(FiguresCases, ANegativePotentialBooksAnEmptyHouseThatTakesNoMoney) {
    // A potential of -1000 clamps the crowd to 0. Booking venue 1 then leaves 800000 on each of
    // the three days, so nothing is taken at the gate to offset the hire.
    for (const char* day : {"Monday", "Thursday", "Sunday"}) {
        NightGame g;
        g.date(day, "1", "May", "1999");
        g.game.night.totalpop = "350";
        g.game.tv.show1att = g.game.tv.show2att = g.game.tv.ppvatt = "-1000";
        shownight::putonattendence(g.game);
        EXPECT_EQ(g.game.show.attendence.caption, "0") << day;
        // bookvenue asks "Confirm Booking?"; answering yes lets it charge the hire.
        g.dialogs.expectQuestion(true, "Confirm Booking?");
        ASSERT_TRUE(g.run([&] { shownight::bookvenue(g.game, 1); }));
        EXPECT_EQ(g.game.main.balance.caption, "800000") << day;
    }
}

// On a TV night the verdict adds a score to that night kind's running total and one to its count.
// The other kind's count stays at 2, and the Monday audience is left unchanged.
TEST(FiguresCases, TheFansVerdictOfATvShow) {
    struct Case {
        const char* day;
        const char* ent;
        const char* sentence;
        const char* sumAdded;
    };
    // On Monday 540 scores 90 and is "very good", with trailing spaces kept in the expected
    // sentence, while 546 scores 91 and is "excellent". A negative -20 scores -4 and still reads
    // "terrible".
    const Case cases[] = {
        {"Monday", "540", "The fans thought this week's Monday Mayhem was very good.        ", "90"},
        {"Monday", "546", "The fans thought this week's Monday Mayhem was excellent.", "91"},
        {"Monday", "174", "The fans thought this week's Monday Mayhem was terrible.", "28"},
        {"Monday", "186", "The fans thought this week's Monday Mayhem was very poor.", "31"},
        {"Monday", "400", "The fans thought this week's Monday Mayhem was average.", "66"},
        // 500 and 501 of 550 are 90.9% and 91.1%: the midweek verdict's divisor
        // alone puts them either side of "excellent".
        {"Thursday", "500", "The fans thought this week's Midweek Brawl was very good.", "74"},
        {"Thursday", "501", "The fans thought this week's Midweek Brawl was excellent.", "74"},
        {"Wednesday", "300", "The fans thought this week's Midweek Brawl was disappointing.", "44"},
        {"Monday", "-20", "The fans thought this week's Monday Mayhem was terrible.", "-4"},
    };
    for (const Case& c : cases) {
        NightGame g;
        g.date(c.day, "1", "May", "1999");
        g.game.night.totalent = c.ent;
        auto& l = g.game.lineup;
        l.runningmondaytotal = l.midweekrunningtotal = "10";
        l.numberofmondays = l.numberofmidweeks = "2";
        const std::string audience = g.game.tv.show1aud;
        shownight::changeaverage(g.game);
        const bool monday = std::string(c.day) == "Monday";
        EXPECT_EQ(monday ? l.runningmondaytotal : l.midweekrunningtotal, state::text(10 + std::stod(c.sumAdded)))
            << c.ent;
        EXPECT_EQ(monday ? l.numberofmondays : l.numberofmidweeks, "3");
        EXPECT_EQ(monday ? l.numberofmidweeks : l.numberofmondays, "2");
        EXPECT_EQ(g.news(), std::vector<std::string>{c.sentence});
        EXPECT_EQ(g.game.tv.show1aud, audience);
    }
}

// A pay-per-view verdict shifts all six potentials, the three audiences from 100 and the three
// attendances from 500. "Average" and "terrible" lower every one, and the Monday count stays "0".
TEST(FiguresCases, AnAverageOrWorsePayPerViewLowersEveryPotential) {
    struct Case {
        const char* ent;
        const char* sentence;
        std::array<int, 6> changes;
    };
    // Each array holds changes for show1aud, show2aud, ppvaud, show1att, show2att and ppvatt in
    // that order, matching the now array below.
    const Case cases[] = {
        {"650", "The fans thought the Pay Per View was very good.", {5, 3, 3, 250, 250, 400}},
        {"720", "The fans thought the Pay Per View was excellent.", {10, 5, 5, 500, 500, 700}},
        {"540", "The fans thought the Pay Per View was good.", {2, 1, 1, 50, 50, 100}},
        {"440", "The fans thought the Pay Per View was average.", {-5, -5, -3, -75, -75, -100}},
        {"0", "The fans thought the Pay Per View was terrible.", {-50, -50, -50, -750, -750, -1000}},
    };
    for (const Case& c : cases) {
        NightGame g;
        g.date("Sunday", "20", "September", "1998");
        g.game.night.totalent = c.ent;
        auto& tv = g.game.tv;
        tv.show1aud = tv.show2aud = tv.ppvaud = "100";
        tv.show1att = tv.show2att = tv.ppvatt = "500";
        shownight::changeaverage(g.game);
        const std::array<std::string, 6> now = {tv.show1aud, tv.show2aud, tv.ppvaud,
                                                tv.show1att, tv.show2att, tv.ppvatt};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(now[i], state::text((i < 3 ? 100 : 500) + c.changes[i])) << c.ent << " " << i;
        EXPECT_EQ(g.news(), std::vector<std::string>{c.sentence});
        EXPECT_EQ(g.game.lineup.numberofmondays, "0");
    }
}

// Off-card stars: pop 70 keeps its morale while 71, 90 and 91 may lose one point. Top Star starts
// at 0 and falls to -1, so there is no floor at zero. Lucky keeps 50 on its roll. "on card" is not
// matched by "On Card" on the card and loses a point like any other.
TEST_F(FiguresTest, StarsLeftOffTheCardMayLoseMorale) {
    addWrestler(game, {.names = "On Card", .pop = "99", .ent = "50", .injury = "0", .morale = "50"});
    addWrestler(game, {.names = "Seventy", .pop = "70", .ent = "50", .injury = "0", .morale = "50"});
    addWrestler(game, {.names = "Low Star", .pop = "71", .ent = "50", .injury = "0", .morale = "50"});
    addWrestler(game, {.names = "Mid Star", .pop = "90", .ent = "50", .injury = "0", .morale = "50"});
    addWrestler(game, {.names = "Top Star", .pop = "91", .ent = "50", .injury = "0", .morale = "0"});
    addWrestler(game, {.names = "Lucky", .pop = "91", .ent = "50", .injury = "0", .morale = "50"});
    addWrestler(
        game,
        {.names = "on card", .pop = "80", .ent = "50", .injury = "0", .morale = "50"});  // another case is another name
    game.night.cardList = {"World Title", "On Card"};
    // Five rolls are queued, one for each wrestler above 70 draw who is not on the card, taken in
    // roster order.
    dice.then(5, 1).then(3, 1).then(2, 1).then(2, 2).then(5, 1);
    shownight::weretheybooked(game);
    const auto& t = game.roster.table;
    const char* morale[] = {"", "50", "50", "49", "49", "-1", "50", "49"};
    for (int i = 1; i < t.count(); ++i) EXPECT_EQ(t[i].morale, morale[i]) << t[i].names;
    // Checks that no roll is left over, so no extra draw is made for wrestlers on the card or at
    // 70 and below.
    EXPECT_EQ(dice.remaining(), 0u);
}

}  // namespace
