/*
 * Checks face and heel turns: the profile button that asks for and confirms a turn, the good and
 * bad outcome routines, and the daily ageing of the turned list. The Turns fixture sets up one
 * wrestler, Ace, as a Face with pop 95 and fixed audiences and attendances. Its audience() helper
 * reads the six figures back in one fixed order, and openAce queues the happiness draw taken when
 * Ace's profile opens. Dialog answers and dice draws are queued before the click that uses them,
 * so each test lists them in the order the code asks. The profile's happyturn, onthelist,
 * turnedlist and turnedlength are shared state that later steps read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "booking/booking_fixture.h"
#include "booking/face_heel_turn.h"
#include "booking/turn_list.h"

using namespace booking_testing;
using Strings = std::vector<std::string>;

namespace {

struct Turns : BookingNight {
    Turns() {
        add("Ace", {.pop = "95", .morale = "50"});
        // Set after add so that the profile shows Face and the first click proposes a heel turn.
        record("Ace").faceheel = "Face";
        openRoster();
        setAudience();
    }
    void setAudience() {
        auto& tv = game.tv;
        tv.show1aud = "500";
        tv.show2aud = "400";
        tv.ppvaud = "200";
        tv.show1att = "10000";
        tv.show2att = "8000";
        tv.ppvatt = "20000";
    }
    Strings audience() {
        auto& tv = game.tv;
        // The three audiences come first, then the three attendances, matching the case tables
        // below.
        return {tv.show1aud, tv.show2aud, tv.ppvaud, tv.show1att, tv.show2att, tv.ppvatt};
    }
    // Opens Ace's profile with the given happiness draw.
    void openAce(int heelfaceturn) {
        dice.then(2, heelfaceturn);
        // Row 1 is Ace, the only wrestler this fixture adds.
        run([&] { game.roster.row(1).name.click(); });
    }
};

}  // namespace

TEST_F(Turns, AConfirmedTurnIsRecordedAndJudged) {
    // A happiness draw of 2 makes Ace willing, as both the message and the stored happyturn "yes"
    // show.
    openAce(2);
    dialogs.expectMessage("Ace doesn't have a problem with turning heel.");
    dialogs.expectQuestion(true, "Do you want to turn Ace heel?");
    dice.then(2, 2);  // the bad outcome
    run([&] { game.profile.faceheel.click(); });
    EXPECT_EQ(game.profile.faceheel.caption, "Heel");
    EXPECT_EQ(record("Ace").faceheel, "Heel");
    EXPECT_EQ(game.profile.happyturn, "yes");
    // onthelist reads "no" because Ace had not turned before. The turn then adds him to turnedlist
    // with a count of 0.
    EXPECT_EQ(game.profile.onthelist, "no");
    EXPECT_EQ(game.profile.turnedlist, Strings{"Ace"});
    EXPECT_EQ(game.profile.turnedlength, Strings{"0"});
    // A star who agreed, badly received.
    EXPECT_EQ(audience(), (Strings{"425", "325", "175", "9500", "7500", "19250"}));
    // Measured from the starting figures, the bad outcome costs 75, 75 and 25 viewers and 500, 500
    // and 750 in attendance. Morale falls from 50 to 30.
    EXPECT_EQ(record("Ace").morale, "30");
    EXPECT_EQ(game.news.newslist.back(), "The surprise Heel turn of Ace has been a big failure for the company.");

    // Turning back the same day: he is on the list now, so a star's turn moves nothing.
    dialogs.expectMessage("Ace doesn't have a problem with turning face.");
    // No new happiness draw is queued: the willingness found when the profile opened is used
    // again, and the one draw queued here is the outcome.
    dialogs.expectQuestion(true, "Do you want Ace to turn face?");
    dice.then(2, 1);
    run([&] { game.profile.faceheel.click(); });
    EXPECT_EQ(game.profile.onthelist, "yes");
    EXPECT_EQ(game.profile.turnedlist, (Strings{"Ace", "Ace"}));
    EXPECT_EQ(record("Ace").morale, "30");
    // The news list still holds only the first turn's story.
    EXPECT_EQ(game.news.newslist.size(), 1u);
}

TEST_F(Turns, NoScrapsTheTurn) {
    // A happiness draw of 1 makes Ace unwilling. Answering No then brings the scrapped message,
    // and nothing is stored.
    openAce(1);
    dialogs.expectMessage("Ace is not happy with a heel turn.");
    dialogs.expectQuestion(false, "Do you want to turn Ace heel?");
    dialogs.expectMessage("Plans to turn Ace heel have now been scrapped.");
    run([&] { game.profile.faceheel.click(); });
    EXPECT_EQ(game.profile.happyturn, "no");
    EXPECT_EQ(game.profile.faceheel.caption, "Face");
    EXPECT_EQ(record("Ace").faceheel, "Face");
    EXPECT_TRUE(game.profile.turnedlist.empty());
    // Every queued dialog was used, and no further question or message came.
    EXPECT_EQ(dialogs.remaining(), 0u);
}

TEST_F(Turns, NoTurnWhileBookingOrForAnOddAlignment) {
    openAce(1);
    // Both clicks are ignored: the first because pick mode is on, the second because the caption
    // is neither Face nor Heel.
    game.profile.pickMode(true);
    run([&] { game.profile.faceheel.click(); });
    game.profile.pickMode(false);
    game.profile.faceheel.caption = "Tweener";
    run([&] { game.profile.faceheel.click(); });
    // Neither click shows any dialog, so the check comes before any question is asked.
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(game.profile.turnedlist.empty());
}

// The cases call the outcome routines directly, setting by hand the profile fields they read; pop,
// happyturn and onthelist choose the band. For example, a good outcome at pop "91" with happyturn
// "no" adds 20, 20 and 7 viewers and 500, 500 and 750 attendance, and sets morale to 80. The same
// routine at "74" moves no audience and gives 40.
TEST_F(Turns, TheOutcomeByDrawBandAgreementAndTheTurnList) {
    struct Case {
        bool good;
        std::string pop, happy, onthelist;
        Strings audience;
        std::string morale;
        Strings news;
    };
    // The starting figures, expected wherever a case moves no audience.
    const Strings same = {"500", "400", "200", "10000", "8000", "20000"};
    const std::string ace = " turn of Ace";
    // Pop "74.5" gets two stories and a PPV gain of 1, not the 2 seen at "75". A happyturn of
    // "maybe" leaves every figure as it was and adds no story.
    const Case cases[] = {
        {true, "91", "no", "no", {"520", "420", "207", "10500", "8500", "20750"}, "80",
         {"The surprise Heel" + ace + " has been a huge success for the company."}},
        {true, "90", "yes", "no", {"510", "410", "204", "10350", "8350", "20500"}, "80",
         {"The surprise Heel" + ace + " has had a good response from the fans."}},
        {true, "75", "no", "no", {"505", "405", "202", "10200", "8200", "20100"}, "55",
         {"The surprise Heel" + ace + " has had a positive effect with the fans."}},
        {true, "74", "no", "no", same, "40", {"The Heel" + ace + " hasn't had much effect on the fans."}},
        {false, "81", "yes", "no", {"460", "360", "190", "9650", "7650", "19500"}, "35",
         {"The surprise Heel" + ace + " has had a bad response from the fans."}},
        {false, "0", "no", "yes", same, "20", {"The Heel" + ace + " hasn't had much effect on the fans."}},
        {false, "95", "no", "yes", same, "50", {}},
        {true, "74.5", "yes", "no", {"505", "405", "201", "10200", "8200", "20100"}, "80",
         {"The surprise Heel" + ace + " has had a positive effect with the fans.",
          "The Heel" + ace + " hasn't had much effect on the fans."}},
        {true, "95", "maybe", "no", same, "50", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.good ? "good " : "bad ") + c.pop + " " + c.happy + " " + c.onthelist);
        // Audience, morale and news are reset on every pass so that each expectation measures one
        // call. The news list must start empty for the exact comparison.
        setAudience();
        record("Ace").morale = "50";
        game.news.newslist.clear();
        auto& p = game.profile;
        p.wrestlername.caption = "Ace";
        // This caption sets the alignment named in the story.
        p.faceheel.caption = "Heel";
        p.pop.caption = c.pop;
        p.happyturn = c.happy;
        p.onthelist = c.onthelist;
        run([&] { c.good ? booking::turneffectgood(game) : booking::turneffectbad(game); });
        EXPECT_EQ(audience(), c.audience);
        EXPECT_EQ(record("Ace").morale, c.morale);
        EXPECT_EQ(game.news.newslist, c.news);
    }
}

TEST_F(Turns, TurnsAgeOutAfterOneHundredAndFiftyDays) {
    auto& p = game.profile;
    p.turnedlist = {"Old", "Ace", "Twin", "Fresh"};
    p.turnedlength = {"150", "149", "150", "0"};
    // Entries whose count already stands at 150 are removed and the rest go up by one, keeping the
    // two lists parallel. Here Old and Twin go, Ace moves from 149 to 150 and Fresh from 0 to 1.
    run([&] { booking::updateturnslists(game); });
    EXPECT_EQ(p.turnedlist, (Strings{"Ace", "Fresh"}));
    EXPECT_EQ(p.turnedlength, (Strings{"150", "1"}));
    // Ace, now at 150, goes on this second call.
    run([&] { booking::updateturnslists(game); });
    EXPECT_EQ(p.turnedlist, Strings{"Fresh"});
    EXPECT_EQ(p.turnedlength, Strings{"2"});
}
