/*
 * Tests the board's judgment of the player's promotion. boardscore adds points from the champion's
 * draw, title prestige, average morale, the Monday rating, the PPV buy rate and the balance, and
 * returns them with a divisor of 400, or 500 when a belt holder or PPV counts. weeklyreview turns
 * points over divisor into a percentage rating. boardverdict then moves the warning state through
 * "n", "y", "s" and "x", counting down weeksleft and writing news lines. The last tests follow a
 * weak promotion from its warning to dismissal and the end of the game, and check an empty roster.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "business/board_review.h"
#include "business_fixture.h"
#include "contracts/news.h"
#include "shell/news_update.h"
#include "support/roster_rows.h"

using testing_support::addWrestler;

namespace {

using business_test::BusinessGame;
namespace set = shell::settings;

// The four notices are the exact news lines that the verdict cases and the dismissal run compare
// against.
const char* const kWarning =
    "We are very unhappy with your performance lately and have decided to allow you 6 weeks to show sufficient "
    "improvement. Should you fail to do so in 6 weeks time your contract with us will be terminated.";
const char* const kUnderReview = "We are very unhappy with your performance lately and you are currently under review.";
const char* const kSurvived =
    "Your 6 week period is now over. We are satisfied with the improvements you have made during that period and "
    "so you will remain under contract with us.";
const char* const kDismissed =
    "Your 6 week period is now over. Unfortunately you have failed to show enough improvement to justify the "
    "continuation of your contract. It is hereby terminated.";

struct Board : ::testing::Test, BusinessGame {
    std::vector<std::string>& news() { return game.news.newslist; }
};

// The bare game scores 90 of 400: a title value of 0 scores 0, an empty
// roster's morale the lowest 10, a balance of $1,000,000 against an expected
// $0 scores 80; the title is vacant, no Monday rating is filed and no PPV held.
TEST(BoardScore, EachPartOfTheBusiness) {
    struct Case {
        const char* what;
        std::function<void(BusinessGame&)> setup;
        double points;
        double divisor;
    };
    // Sets the top-line threshold to 70, adds one wrestler with the given popularity and makes him
    // the belt holder. Any belt holder other than "Vacant" raises the divisor to 500.
    auto champion = [](const char* pop) {
        return [pop](BusinessGame& g) {
            g.set(set::topLineDraw, "70");
            addWrestler(g.game, {.names = "Champ", .pop = pop, .faceheel = "Face", .morale = "0"});
            g.game.champions.belt1Champion.caption = "Champ";
        };
    };
    auto prestige = [](const char* v) { return [v](BusinessGame& g) { g.game.world.topbeltvalue = v; }; };
    // The profile picks which show's rating is judged: profile "1" uses the raw caption, "2" the
    // nitro caption, and any other profile neither.
    auto rating = [](const char* profile, const char* raw, const char* nitro) {
        return [=](BusinessGame& g) {
            g.set(set::profile, profile);
            g.set(set::expectedMondayRating, "4");
            g.game.tv.rawrating.caption = raw;
            g.game.tv.nitrorating.caption = nitro;
        };
    };
    // Setting a buy rate counts as a PPV held, which raises the divisor to 500.
    auto buyrate = [](const char* b) {
        return [b](BusinessGame& g) {
            g.set(set::expectedPpvBuyRate, "1");
            g.game.world.lastppvbuyrate = b;
        };
    };
    auto balance = [](const char* c, const char* expected) {
        return [=](BusinessGame& g) {
            g.game.main.balance.caption = c;
            g.set(set::expectedBalance, expected);
        };
    };
    const Case cases[] = {
        {"bare game", [](BusinessGame&) {}, 90, 400},
        // The champion's draw against the top-line threshold 70.
        {"champion at T-50", champion("20"), 90, 500},
        {"champion at T-49", champion("21"), 120, 500},
        {"champion at T-30", champion("40"), 120, 500},
        {"champion at T-29", champion("41"), 140, 500},
        {"champion at T-20", champion("50"), 140, 500},
        {"champion at T-19", champion("51"), 155, 500},
        {"champion at T-13", champion("57"), 165, 500},
        {"champion at T-9", champion("61"), 165, 500},
        {"champion at T-8", champion("62"), 180, 500},
        {"champion at T", champion("70"), 180, 500},
        {"champion at T+1", champion("71"), 190, 500},
        {"champion between two bands", champion("20.5"), 120, 500},
        {"champion on two rows",
         [&](BusinessGame& g) {
             // Both rows are named Champ, so the 100-point band is counted twice: 90 + 200 = 290.
             champion("71")(g);
             addWrestler(g.game, {.names = "Champ", .pop = "71", .faceheel = "Face", .morale = "0"});
         },
         290, 500},
        {"champion gone from the roster", [](BusinessGame& g) { g.game.champions.belt1Champion.caption = "Gone"; }, 90,
         500},
        // The title's prestige.
        {"prestige 60", prestige("60"), 190, 400},
        {"prestige 59", prestige("59"), 185, 400},
        {"prestige 10", prestige("10"), 110, 400},
        {"prestige 9", prestige("9"), 90, 400},
        {"prestige above 60", prestige("61"), 90, 400},
        {"prestige between two bands", prestige("9.5"), 110, 400},
        // Average morale, the placeholder row left out: Int(141 / 2) = 70.
        {"morale 80 and 61",
         [](BusinessGame& g) {
             // Both wrestlers have popularity 0 and count only towards morale. Their average of 70
             // falls in the 80-point band, replacing the bare game's 10: 90 - 10 + 80 = 160.
             addWrestler(g.game, {.names = "A", .pop = "0", .faceheel = "Face", .morale = "80"});
             addWrestler(g.game, {.names = "B", .pop = "0", .faceheel = "Face", .morale = "61"});
         },
         160, 400},
        {"morale 81",
         [](BusinessGame& g) { addWrestler(g.game, {.names = "A", .pop = "0", .faceheel = "Face", .morale = "81"}); },
         180, 400},
        {"morale 31",
         [](BusinessGame& g) { addWrestler(g.game, {.names = "A", .pop = "0", .faceheel = "Face", .morale = "31"}); },
         105, 400},
        // The player's Monday rating against 4, by profile.
        {"rating 2 below, profile 1", rating("1", "2", "9"), 120, 400},
        {"rating 2 below, profile 2", rating("2", "9", "2"), 110, 400},
        {"rating 1 above", rating("1", "5", ""), 185, 400},
        {"rating above by more than 1", rating("1", "5.01", ""), 190, 400},
        {"rating exactly expected", rating("2", "", "4"), 160, 400},
        {"rating filed as 0", rating("1", "0", ""), 110, 400},
        {"rating not yet filed", rating("1", "", "5"), 90, 400},
        {"rating under an unknown profile", rating("3", "5", "5"), 90, 400},
        // The last PPV's buy rate against 1; a PPV held counts in the divisor.
        {"buy rate exactly expected", buyrate("1"), 180, 500},
        {"buy rate far below", buyrate("0.15"), 115, 500},
        {"buy rate 0.2 above", buyrate("1.2"), 185, 500},
        {"buy rate well above", buyrate("1.3"), 190, 500},
        // The balance against the expected balance, and 50 off at 0 or below.
        {"balance 15M below", balance("5000000", "20000000"), 70, 400},
        {"balance 15M above", balance("35000000", "20000000"), 100, 400},
        {"balance above by more", balance("35000001", "20000000"), 110, 400},
        {"balance 0 and 24M below", balance("0", "24000000"), -70, 400},
        {"balance just below 0", balance("-1", "0"), 40, 400},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh game so that one case's setup cannot leak into the next.
        auto g = std::make_unique<BusinessGame>();
        c.setup(*g);
        const business::BoardScore s = business::boardscore(g->game);
        EXPECT_EQ(s.points, c.points) << c.what;
        EXPECT_EQ(s.divisor, c.divisor) << c.what;
    }
}

// The rating is the quotient first, rounded down, and kept within 0 to 100.
TEST(BoardReview, PerformanceRatingFromThePoints) {
    struct Case {
        const char* what;
        std::function<void(BusinessGame&)> setup;
        const char* rating;
    };
    auto champion = [](BusinessGame& g, const char* pop) {
        g.set(set::topLineDraw, "70");
        addWrestler(g.game, {.names = "Champ", .pop = pop, .faceheel = "Face", .morale = "0"});
        g.game.champions.belt1Champion.caption = "Champ";
    };
    const Case cases[] = {
        // 65 + 0 + 10 + 0 + 70 of 500.
        {"145 of 500",
         [&](BusinessGame& g) {
             // A popularity of 55 is T-15, worth 65. A balance of $1,000,000 against an expected
             // $10,000,000 is worth 70.
             champion(g, "55");
             // In double arithmetic, 145 / 500 times 100 lands just below 29, so rounding down
             // gives "28". 290 / 500 likewise gives 57, and 290 / 400 is exactly 72.5, giving 72.
             g.set(set::expectedBalance, "10000000");
         },
         "28"},
        // 100 + 100 + 10 + 0 + 80 of 500.
        {"290 of 500",
         [&](BusinessGame& g) {
             champion(g, "90");
             g.game.world.topbeltvalue = "60";
         },
         "57"},
        // 100 + 100 + 90 of 400.
        {"290 of 400",
         [](BusinessGame& g) {
             g.game.world.topbeltvalue = "60";
             addWrestler(g.game, {.names = "A", .pop = "0", .faceheel = "Face", .morale = "90"});
             // An expected balance of -$10,000,000 puts the real $1,000,000 $11,000,000 above it,
             // which is worth 100.
             g.set(set::expectedBalance, "-10000000");
         },
         "72"},
        // 10 - 80 of 400.
        {"below 0",
         [](BusinessGame& g) {
             g.game.main.balance.caption = "0";
             // A balance of 0 scores 50 less on top of being $24,000,000 short. The total of -70
             // gives a rating below 0, which is raised to 0.
             g.set(set::expectedBalance, "24000000");
         },
         "0"},
    };
    for (const Case& c : cases) {
        auto g = std::make_unique<BusinessGame>();
        c.setup(*g);
        business::weeklyreview(g->game);
        EXPECT_EQ(g->game.main.rating, c.rating) << c.what;
        EXPECT_EQ(g->game.main.ratingpluspercent.caption, std::string(c.rating) + "%") << c.what;
    }
}

// One review's lines and board state from the state it starts in.
TEST_F(Board, VerdictByRatingAndState) {
    struct Case {
        const char* state;
        const char* weeksleft;
        double rating;
        std::vector<std::string> lines;
        const char* stateAfter;
        const char* weeksAfter;
    };
    // "n" warns at 40 or below and keeps 6 weeks. "y" counts down and gives its verdict when 1
    // week is left: 60 or more survives and resets to "s" with 6 weeks, and less dismisses as "x"
    // with 0. "s" speaks only above 60, and "x" never speaks.
    const Case cases[] = {
        {"n", "6", 95, {"You are currently doing an excellent job."}, "n", "6"},
        {"n", "6", 90, {"We are very pleased with your current performance."}, "n", "6"},
        {"n", "6", 80, {"You are currently doing a good job."}, "n", "6"},
        {"n", "6", 61, {"We are satisfied with your current performance."}, "n", "6"},
        {"n", "6", 60, {"We are not happy with your current performance."}, "n", "6"},
        {"n", "6", 41, {"We are very concerned about your current performance."}, "n", "6"},
        {"n", "6", 40, {kWarning, kUnderReview}, "y", "6"},
        {"y", "5", 30, {kUnderReview}, "y", "4"},
        {"y", "5", 55, {"We are not happy with your current performance."}, "y", "4"},
        {"y", "1", 60, {kSurvived}, "s", "6"},
        {"y", "1", 75, {kSurvived, "You are currently doing a good job."}, "s", "6"},
        {"y", "1", 59, {kDismissed}, "x", "0"},
        {"s", "6", 30, {}, "s", "6"},
        {"s", "6", 55, {}, "s", "6"},
        {"s", "6", 65, {"We are satisfied with your current performance."}, "s", "6"},
        {"x", "0", 45, {}, "x", "0"},
    };
    for (const Case& c : cases) {
        game.main.beingwarned = c.state;
        game.main.weeksleft = c.weeksleft;
        // The news is cleared on each pass so that only this verdict's lines are compared.
        news().clear();
        business::boardverdict(game, c.rating);
        EXPECT_EQ(news(), c.lines) << c.state << " " << c.rating;
        EXPECT_EQ(game.main.beingwarned, c.stateAfter) << c.state << " " << c.rating;
        EXPECT_EQ(game.main.weeksleft, c.weeksAfter) << c.state << " " << c.rating;
    }
}

// A poor promotion is warned, judged in the sixth review after the warning,
// and the player's game ends when he confirms the notice.
TEST_F(Board, WarningThroughToDismissal) {
    // 90 of 400 every week: 22.
    for (int review = 0; review <= 6; ++review) {
        // Review 0 warns, reviews 1 to 5 count the weeks down from 6 to 1, and review 6 dismisses.
        // That gives six under-review lines: one with the warning and five after it.
        business::weeklyreview(game);
        EXPECT_EQ(game.main.rating, "22");
        EXPECT_EQ(game.main.beingwarned, review < 6 ? "y" : "x") << review;
    }
    EXPECT_EQ(news().back(), kDismissed);
    EXPECT_EQ(std::count(news().begin(), news().end(), kUnderReview), 6);

    // Only the notice itself, once read and confirmed, ends the game.
    news() = {"Earlier news.", kDismissed, "Later news."};
    // run returns true while the game goes on, and false once the dismissal notice is confirmed.
    ASSERT_TRUE(run([&] { shell::newsupdate(game); }));
    // After one OK the dismissal notice is showing. The earlier news item did not end the game.
    ASSERT_TRUE(run([&] { game.news.ok.click(); }));
    EXPECT_EQ(game.news.news.caption, kDismissed);
    dialogs.expectMessage("Thank you for playing Brawlhaven. Better luck next time!");
    EXPECT_FALSE(run([&] { game.news.ok.click(); }));
    EXPECT_EQ(dialogs.remaining(), 0u);
}

// An empty roster scores the lowest morale band and divides by nothing.
TEST_F(Board, EmptyRosterScoresTheLowestMorale) {
    // With no rows the morale average has nothing to divide by, yet the lowest band's 10 points
    // still count in the 90.
    game.roster.table.clear();
    EXPECT_EQ(business::boardscore(game).points, 90);
    EXPECT_EQ(game.world.totalmorale, "0");
}

}  // namespace
