// The checks the soak and the new-game fuzzer hold every day to: a show day
// played whole passes them, and a game broken behind their back fails them,
// each break with its own words.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "events/new_game_fixture.h"
#include "game/game.h"
#include "shell/calendar.h"
#include "soak/daily_checks.h"
#include "state/value.h"
#include "support/play.h"
#include "support/sensible_player.h"

namespace {

// Leaves his roster without a word in the news.
void removeBrick(game::Game& g) {
    auto& t = g.roster.table;
    for (int i = t.count() - 1; i >= 1; --i)
        if (t[i].names == "Brick Mandeville") t.remove(i);
}

struct Break {
    const char* name;
    void (*apply)(game::Game&);  // on Monday 3 January 2000, its show played
    const char* says;            // how the check's failure starts; "" when it holds
};
void PrintTo(const Break& b, std::ostream* os) { *os << b.name; }

const Break kBreaks[] = {
    {"Nothing", [](game::Game&) {}, ""},
    {"ARetirementToldInTheNews",
     [](game::Game& g) {
         removeBrick(g);
         g.news.newslist.push_back("Brick Mandeville" + std::string(soak::DailyChecks::kRetired));
     },
     ""},
    {"ABalanceMovedBehindTheChecksBack", [](game::Game& g) { state::add(g.main.balance.caption, 25000); },
     "the balance is "},
    {"AWrestlerGone", removeBrick,
     "Brick Mandeville, on the roster yesterday, is on no roster any more and did not retire"},
    {"ADayPastItsMonthsEnd",
     [](game::Game& g) {
         g.main.month = "February";
         g.main.number = "30";
     },
     "the date Monday 30 February 2000 is a day its month lacks: February 2000 has days 1 to 29"},
    {"AMonthNamedByNoName", [](game::Game& g) { g.main.month.clear(); }, "the date Monday 3  2000 names no month"},
    {"ADaySkipped", [](game::Game& g) { shell::datechange(g); },
     "the date Tuesday 4 January 2000 follows Sunday 2 January 2000, one day on being Monday 3 January 2000"},
};

struct DailyChecksTest : events_test::NewGame, ::testing::WithParamInterface<Break> {
    DailyChecksTest() : NewGame(20000103) {}
};

TEST_P(DailyChecksTest, FailOnlyOnAGameBroken) {
    ASSERT_NO_FATAL_FAILURE(startFirstPromotion());
    soak::DailyChecks checks(g);
    bench::SensiblePlayer player(g);
    run([&] { g.main.nextDay.click(); });
    ASSERT_EQ(g.desktop.top(), &g.booking);
    ASSERT_TRUE(player.playNight());
    play::backToMain(g);
    GetParam().apply(g);
    checks.noteRetirements();
    const std::string failure = checks.check();
    const std::string says = GetParam().says;
    if (says.empty())
        EXPECT_EQ(failure, "");
    else
        EXPECT_TRUE(failure.starts_with(says)) << failure;
}

INSTANTIATE_TEST_SUITE_P(Breaks, DailyChecksTest, ::testing::ValuesIn(kBreaks),
                         [](const ::testing::TestParamInfo<Break>& b) { return std::string(b.param.name); });

}  // namespace
