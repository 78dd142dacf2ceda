// The tournament's scoring and accounts: the morale cut of each stage, the
// draw and the ratings or buys, the fans' verdict and the champion.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "events/tournament_accounts.h"
#include "shownight/venues.h"
#include "support/roster_rows.h"
#include "tournament_fixture.h"

using testing_support::addWrestler;

namespace {

using tournament_test::TournamentGame;
namespace s = shell::settings;

// Each test gets a fresh game built by TournamentGame, so the rival rating of 300, the "Second
// Title" tournament belt and booking mode "t" hold unless a test changes them.
struct TournamentScoring : ::testing::Test, TournamentGame {};

// The last line of a list, or none: a missing line fails its check rather than
// reading past the list.
std::optional<std::string> last(const std::vector<std::string>& lines) {
    if (lines.empty()) return std::nullopt;
    return lines.back();
}

// The table pins each morale band's cut on an entertainment of 60: 75 and above cuts 0, 65 to 74
// cuts 5, 50 to 64 cuts 10, 40 to 49 cuts 15, 30 to 39 cuts 20, 20 to 29 cuts 25, 10 to 19 cuts
// 30, and anything below 10 (including an empty or negative morale) cuts 40. The cut has no floor:
// 3 less 40 gives -37, and an empty entertainment reads as 0, so 0 less 10 gives -10.
TEST(TournamentScoringCases, EachStageCutsItsMenByTheirMoraleBand) {
    struct Case {
        const char* morale;
        const char* ent;
        const char* after;
    };
    const Case cases[] = {
        {"75", "60", "60"},  {"101", "60", "60"}, {"74", "60", "55"},  {"65", "60", "55"}, {"64", "60", "50"},
        {"64.5", "60", "50"}, {"50", "60", "50"}, {"49", "60", "45"},  {"40", "60", "45"}, {"39", "60", "40"},
        {"30", "60", "40"},  {"29", "60", "35"},  {"20", "60", "35"},  {"19", "60", "30"}, {"10", "60", "30"},
        {"9", "60", "20"},   {"0", "60", "20"},   {"", "60", "20"},    {"-5", "60", "20"}, {"5", "3", "-37"},
        {"60", "", "-10"},
    };
    // A new game per case matters because every roster row with the entrant's name adds its own
    // cut, so rows left from an earlier case would stack onto the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("morale ") + c.morale + ", ent " + c.ent);
        TournamentGame t;
        for (int k = 1; k <= 8; ++k) t.enter(k, TournamentGame::kNames[k - 1], "50", c.ent, c.morale);
        // Odd totals that no cut could produce show that this stage touches only the eight
        // entertainment slots.
        t.game.bracket.totalpop = "7";
        t.game.bracket.totalent = "9";
        ASSERT_TRUE(t.run([&] { events::takeofftotalentformorale(t.game); }));
        for (int k = 1; k <= 8; ++k) EXPECT_EQ(t.game.bracket.ent(k), c.after) << k;
        EXPECT_EQ(t.game.bracket.pop1, "50");
        EXPECT_EQ(t.game.bracket.totalpop, "7");
        EXPECT_EQ(t.game.bracket.totalent, "9");
    }
}

// Ace has two roster rows: the first is set to morale 70 (cut 5) and the extra row has 60 (cut
// 10). Both cut slot 1, so 50 becomes 35. Brute's single row at 80 leaves slot 2 at 50.
TEST_F(TournamentScoring, EveryRosterRowOfTheNameCutsAndOnlyTheStagesSlotsAreCut) {
    enterAll();
    addWrestler(game,
                {.names = "Ace", .pop = "50", .ent = "50", .injury = "0", .morale = "60"});  // a second row of his name
    game.roster.table[1].morale = "70";
    ASSERT_TRUE(run([&] { events::takeofftotalentformorale(game); }));
    EXPECT_EQ(game.bracket.ent1, "35");  // 50 - 5 - 10
    EXPECT_EQ(game.bracket.ent2, "50");

    // With Ace named as the first semi-finalist and first finalist, the semi-final and final
    // stages each cut slot 1 by 15, one cut for each of his two rows: 50 - 15 - 15 = 20.
    auto& b = game.bracket;
    b.sfinal1.caption = "Ace";
    b.final1.caption = "Ace";
    // The slots are reset to 50 so that these two stages are measured on their own, apart from the
    // entrant stage above.
    for (int k = 1; k <= 8; ++k) b.ent(k) = "50";
    ASSERT_TRUE(run([&] { events::totalentmoralechange2(game); }));
    ASSERT_TRUE(run([&] { events::totalentmoralefinal(game); }));
    EXPECT_EQ(b.ent1, "20");
    for (int k = 2; k <= 8; ++k) EXPECT_EQ(b.ent(k), "50") << k;
}

// Ace's morale of 60 costs 10 per stage, so he enters at 40, reaches the semis at 30 and the final
// at 20. A bout's worth is the sum of its two cut values. Ace vs Brute is 90, while Cobra vs Duke
// is the first bout to reach 100. The final, Ace 20 plus Eagle 50, gives the lowest total, 70.
TEST_F(TournamentScoring, AFinalistIsCutAtEveryStageAndTheBoutsAreRankedOnTheCutValues) {
    enterAll();
    game.roster.table[1].morale = "60";  // Ace: 10 a stage
    play();
    auto& b = game.bracket;
    // Entrants 7 x 50 + 40, semi-finalists 30 + 3 x 50, finalists 20 + 50.
    EXPECT_EQ(b.totalent, "640");
    EXPECT_EQ(b.percentageent, "42");
    EXPECT_EQ(b.bestmatch, "100");
    EXPECT_EQ(b.bestmatchvs, "Cobra vs Duke");  // the first of the equal bouts
    EXPECT_EQ(b.worstmatch, "70");
    EXPECT_EQ(b.worstmatchvs, "Ace vs Eagle");
    const std::vector<std::string> news = {"The match of the night at our last show was Cobra vs Duke.",
                                           "Critics are calling the worst match of our last show Ace vs Eagle."};
    // The best-match and worst-match lines are the second and third news items. On this Monday
    // night they read "our last show".
    ASSERT_GE(game.news.newslist.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(game.news.newslist.begin() + 1, game.news.newslist.begin() + 3), news);
}

// At morale 80 nobody is cut, so every bout totals 100. A tie keeps the first bout for both best
// and worst, and on a Sunday the lines name the Pay Per View.
TEST_F(TournamentScoring, EqualBoutsLeaveTheFirstQuarterFinalBothBestAndWorst) {
    enterAll();
    date("Sunday", "20", "June", "1998");
    play();
    EXPECT_EQ(game.bracket.bestmatchvs, "Ace vs Brute");
    EXPECT_EQ(game.bracket.worstmatchvs, "Ace vs Brute");
    const auto& news = game.news.newslist;
    for (const char* line : {"The match of the night at the Pay Per View was Ace vs Brute.",
                             "Critics are calling the worst match of the Pay Per View Ace vs Brute."})
        EXPECT_NE(std::find(news.begin(), news.end(), line), news.end()) << line;
}

// The same 500-point draw gives 50 on Monday and Sunday but 45 on Thursday. On Sunday the PPV
// hype, promotion level and promotion flag are spent, resetting to 0, 0 and "n". Monday and
// Thursday keep them.
TEST(TournamentScoringCases, TheDrawTakesItsBonusesAndItsDaysDivisor) {
    struct Case {
        const char* day;
        const char* hype;
        const char* percentage;
    };
    // Draw 8 x 50 = 400, quality 5 adds 50 and half of commentary 100 adds 50.
    const Case cases[] = {{"Monday", "0", "50"}, {"Thursday", "0", "45"}, {"Sunday", "50", "50"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        TournamentGame t;
        t.date(c.day, "20", "June", "1998");
        t.game.tv.quality = "5";
        t.game.tv.commtotal1 = "100";
        t.game.tv.commtotal2 = "0";
        t.game.ppv.extrapop = c.hype;
        t.game.ppv.levelofpromotion = "2";
        t.game.main.ppvpromotion = "y";
        t.enterAll();
        t.play();
        EXPECT_EQ(t.game.bracket.percentagepop, c.percentage);
        const bool sunday = std::string(c.day) == "Sunday";
        EXPECT_EQ(t.game.ppv.extrapop, sunday ? "0" : c.hype);
        EXPECT_EQ(t.game.ppv.levelofpromotion, sunday ? "0" : "2");
        EXPECT_EQ(t.game.main.ppvpromotion, sunday ? "n" : "y");
    }
}

// These three calls share one game, so each later day sees the state the earlier calls left
// behind. The start date is Monday 14 September 1998, as the "From" caption shows.
TEST_F(TournamentScoring, RatingsOnMondayMidweekAndSunday) {
    auto& b = game.bracket;
    game.tv.show1aud = "650";
    game.tv.show2aud = "450";
    game.tv.ppvaud = "200";
    game.tv.opplowestrating = "210";
    game.tv.opphighestrating = "350";
    game.booking.ppvCaption.caption = "King Of The Ring 1998";

    b.percentagepop = "50";
    // The rival's rating takes one draw of 141, the count of whole values from 210 to 350. The
    // first face gives 210, which shows as 2.1. Monday's rating1 is 650 x 50 / 10000 = 3.25.
    dice.then(141, 1);
    ASSERT_TRUE(run([&] { events::ratings(game); }));
    EXPECT_EQ(game.night.rating1, "3.25");
    EXPECT_EQ(game.night.rating2, "2.1");
    EXPECT_EQ(game.tv.fromwhen.caption, "From Monday 14 September 1998");
    EXPECT_EQ(last(game.news.newslist),
              "This week's Monday night ratings: Monday Mayhem drew a 3.25 compared to Rival Rumble's 2.1");

    date("Thursday", "17", "September", "1998");
    // A midweek show draws no rival rating, so rating2 keeps Monday's 2.1. rating1 is 450 x 50 /
    // 10000 = 2.25.
    ASSERT_TRUE(run([&] { events::ratings(game); }));
    EXPECT_EQ(game.night.rating1, "2.25");
    EXPECT_EQ(game.night.rating2, "2.1");
    EXPECT_EQ(last(game.news.newslist), "This week's Midweek Brawl drew a 2.25 rating.");

    date("Sunday", "20", "September", "1998");
    b.percentagepop = "75";
    // On a Sunday the buy rate is 200 x 75 / 10000 = 1.5. It is held in totalpop, with the buys in
    // rating2 and the gross in totalent. The gross is 15 per buy (463042 x 15 = 6945630) and is
    // added to the starting balance of 1000000. The TV rating1 stays at 2.25.
    ASSERT_TRUE(run([&] { events::ratings(game); }));
    EXPECT_EQ(b.totalpop, "1.5");
    EXPECT_EQ(b.rating2, "463042");
    EXPECT_EQ(b.totalent, "6945630");
    EXPECT_EQ(game.world.lastppvbuyrate, "1.5");
    EXPECT_EQ(game.main.balance.caption, "7945630");
    EXPECT_EQ(game.night.rating1, "2.25");
    ASSERT_GE(game.news.newslist.size(), 2u);
    const std::vector<std::string> ppvNews(game.news.newslist.end() - 2, game.news.newslist.end());
    EXPECT_EQ(ppvNews, (std::vector<std::string>{"King Of The Ring 1998 drew a buy rate of 1.5 with 463042 buys.",
                                                 "The company gross from the Pay Per View was $6945630"}));
}

// A PPV audience below nothing sells no buys and costs nothing, as on a standard PPV.
TEST_F(TournamentScoring, ANegativePpvAudienceSellsNothingAndCostsNothing) {
    date("Sunday", "20", "June", "1998");
    // A negative audience gives zero buys and zero gross, so the balance stays at the starting
    // 1000000.
    game.tv.ppvaud = "-300";
    game.bracket.percentagepop = "75";
    ASSERT_TRUE(run([&] { events::ratings(game); }));
    EXPECT_EQ(game.bracket.totalpop, "0");
    EXPECT_EQ(game.bracket.rating2, "0");
    EXPECT_EQ(game.bracket.totalent, "0");
    EXPECT_EQ(game.main.balance.caption, "1000000");
}

// Tonight's crowd is the draw's share of the day's attendance potential; a
// potential or draw below nothing books an empty house, which pays nothing at
// the gate: the venue costs its hire alone.
TEST(TournamentScoringCases, TheCrowdNeverFallsBelowAnEmptyHouse) {
    struct Case {
        const char* day;
        const char* percentage;
        const char* potential;
        const char* crowd;
    };
    // The crowd is the percentage of the potential: 29% of 100 is 29. A negative potential or
    // percentage clamps to 0.
    const Case cases[] = {{"Monday", "29", "100", "29"},
                          {"Thursday", "50", "-1", "0"},
                          {"Sunday", "45", "-400", "0"},
                          {"Monday", "-3", "9000", "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.day) + " " + c.percentage + "% of " + c.potential);
        TournamentGame t;
        t.date(c.day, "20", "June", "1998");
        t.game.bracket.percentagepop = c.percentage;
        // All three potentials get the same value, so the case holds whichever one the day reads.
        t.game.tv.show1att = t.game.tv.show2att = t.game.tv.ppvatt = c.potential;
        ASSERT_TRUE(t.run([&] { events::tournamentcrowd(t.game); }));
        EXPECT_EQ(t.game.show.attendence.caption, c.crowd);
        // Booking venue 1 asks for confirmation. The balance then drops by that venue's 200000
        // hire and gains 32 per head at the gate, so an empty house pays the hire alone.
        t.dialogs.expectQuestion(true, "Confirm Booking?");
        ASSERT_TRUE(t.run([&] { shownight::bookvenue(t.game, 1); }));
        EXPECT_EQ(t.game.main.balance.caption, state::text(1000000 - 200000 + 32 * std::stod(c.crowd)));
    }
}

TEST(TournamentScoringCases, TheVerdictsBandEdges) {
    struct Case {
        const char* e;
        const char* ending;
    };
    // The band edges are: above 90 is excellent, 81 to 90 very good, 80 good, 31 very poor, and 30
    // or below terrible. An empty score reads as 0.
    const Case cases[] = {{"91", " was excellent."}, {"90", " was very good."}, {"81", " was very good."},
                          {"80", " was good."},      {"31", " was very poor."}, {"30", " was terrible."},
                          {"0", " was terrible."},   {"", " was terrible."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.e);
        TournamentGame t;
        t.game.lineup.numberofmondays = "1";
        t.game.lineup.runningmondaytotal = "40";
        t.game.bracket.percentageent = c.e;
        ASSERT_TRUE(t.run([&] { events::changeaverage(t.game); }));
        EXPECT_EQ(last(t.game.news.newslist), std::string("The fans thought this week's Monday Mayhem") + c.ending);
        // Each verdict counts one more Monday and adds the score to the running total. An empty
        // score adds 0.
        EXPECT_EQ(t.game.lineup.numberofmondays, "2");
        EXPECT_EQ(t.game.lineup.runningmondaytotal, state::text(40 + state::val(c.e)));
    }
}

TEST_F(TournamentScoring, TheVerdictCountsTheMidweekShowAndMovesTheAudienceOnAPpv) {
    // A Wednesday counts as a midweek show, so the midweek count and total move and the Monday
    // ones stay as they were.
    date("Wednesday", "16", "September", "1998");
    game.bracket.percentageent = "75";
    ASSERT_TRUE(run([&] { events::changeaverage(game); }));
    EXPECT_EQ(game.lineup.numberofmidweeks, "1");
    EXPECT_EQ(game.lineup.midweekrunningtotal, "75");
    EXPECT_EQ(last(game.news.newslist), "The fans thought this week's Midweek Brawl was good.");

    date("Sunday", "20", "September", "1998");
    game.bracket.percentageent = "95";
    // A Sunday verdict of excellent rewrites the two TV audiences and the PPV audience, along with
    // all three attendance potentials. It leaves the midweek count at 1.
    ASSERT_TRUE(run([&] { events::changeaverage(game); }));
    const auto& tv = game.tv;
    EXPECT_EQ((std::vector<std::string>{tv.show1aud, tv.show2aud, tv.ppvaud, tv.show1att, tv.show2att, tv.ppvatt}),
              (std::vector<std::string>{"810", "405", "155", "9500", "6500", "15700"}));
    EXPECT_EQ(last(game.news.newslist), "The fans thought the Pay Per View was excellent.");
    EXPECT_EQ(game.lineup.numberofmidweeks, "1");
}

// Every belt starts with a current reign of 30 against a record of 20, so any belt that changes
// hands reports a new record for its outgoing holder.
struct ChampionGame : TournamentGame {
    ChampionGame() {
        for (int belt = 1; belt <= 5; ++belt) {
            game.champions.holder(belt).caption = "Holder " + state::text(belt);
            game.titleHistory.currentreign(belt) = "30";
            game.titleHistory.recordLength(belt) = "20";
        }
        game.bracket.winner = "Gator";
        game.world.dayssincewin = "40";
    }
    void crown(const std::string& title) {
        game.booking.tournamentTitleCombo.text = title;
        ASSERT_TRUE(run([&] { events::newchampion(game); }));
    }
};
struct TournamentChampion : ::testing::Test, ChampionGame {};

// Each belt is crowned by the name the settings give it. Only that belt changes. Its reign resets
// to 0, and the old reign of 30 becomes the record under the old holder. Only belt 1 also sets the
// world champion and resets the days since a win.
TEST(TournamentChampionCases, EachSinglesBeltGoesToTheWinnerWithTheTournamentsHistoryLine) {
    for (int belt = 1; belt <= 5; ++belt) {
        SCOPED_TRACE(belt);
        ChampionGame t;
        t.crown(t.game.world.info[s::beltName(belt)]);
        for (int other = 1; other <= 5; ++other)
            EXPECT_EQ(t.game.champions.holder(other).caption, other == belt ? "Gator" : "Holder " + state::text(other));
        EXPECT_EQ(last(t.game.champions.history(belt)), "September 14 1998 Gator (Won Tournament)");
        EXPECT_EQ(t.game.titleHistory.currentreign(belt), "0");
        EXPECT_EQ(t.game.titleHistory.recordLength(belt), "30");
        EXPECT_EQ(t.game.titleHistory.recordHolder(belt), "Holder " + state::text(belt));
        EXPECT_EQ(last(t.game.news.newslist), "Holder " + state::text(belt) + "'s Title reign has set a new record.");
        EXPECT_EQ(t.game.lineup.worldchamp == "Gator", belt == 1);
        EXPECT_EQ(t.game.world.dayssincewin, belt == 1 ? "0" : "40");
    }
}

// Belts 4 and 5 share one name, so both go to Gator. The order of the record news, 5 before 4,
// shows the order in which the belts are matched.
TEST_F(TournamentChampion, BeltsAreTestedInTheOrderOneTwoThreeFiveFour) {
    set(s::beltName(4), "Shared Title");
    set(s::beltName(5), "Shared Title");
    crown("Shared Title");
    const std::vector<std::string> news = {"Holder 5's Title reign has set a new record.",
                                           "Holder 4's Title reign has set a new record."};
    EXPECT_EQ(game.news.newslist, news);
    EXPECT_EQ(game.champions.holder(4).caption, "Gator");
    EXPECT_EQ(game.champions.holder(5).caption, "Gator");
}

// The same game is crowned three times, and none of these titles matches a belt, so no holder,
// reign or news changes.
TEST_F(TournamentChampion, NoTitleOrNoneChangesNothingAndAnEqualReignIsNoRecord) {
    for (const char* title : {"No Title", "None", ""}) {
        crown(title);
        for (int belt = 1; belt <= 5; ++belt) {
            EXPECT_EQ(game.champions.holder(belt).caption, "Holder " + state::text(belt)) << title;
            EXPECT_EQ(game.titleHistory.currentreign(belt), "30") << title;
        }
    }
    EXPECT_TRUE(game.news.newslist.empty());
    EXPECT_EQ(game.world.dayssincewin, "40");

    // A reign equal to the record of 20 is not counted as a new record, so no news follows, but
    // the belt still passes to Gator.
    game.titleHistory.currentreign(2) = "20";
    crown("Second Title");
    EXPECT_TRUE(game.news.newslist.empty());
    EXPECT_EQ(game.titleHistory.recordLength(2), "20");
    EXPECT_EQ(game.champions.holder(2).caption, "Gator");
}

}  // namespace
