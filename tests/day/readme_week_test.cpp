// The README's worked examples of the money, played as it tells the player:
// Wolfridge's first week on the shipped data, both nights booked alike, at
// the arenas it names; and the pay-per-view's buys and gross. Each sentence
// is checked as it stands in the README, so the two cannot drift apart.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "events/new_game_fixture.h"
#include "shell/settings.h"
#include "shownight/ratings.h"
#include "state/value.h"
#include "support/readme.h"
#include "support/running_game.h"

namespace {

using testing_support::readmeText;

struct Match {
    const char* a;
    const char* b;
};
// From the opener to the main event, whose first man is the world champion.
constexpr Match kCard[] = {{"Viktor Krane", "Jonah Rook"},
                           {"Brick Mandeville", "The Harbinger"},
                           {"Grayson Volk", "Dash Ravensworth"},
                           {"Titus Blackwood", "Marcus Steelheart"},
                           {"Cassius Thorne", "Lord Percival Ashby"}};
constexpr const Match& kMainEvent = kCard[4];
constexpr const char* kTitle = "Wolfridge Heavyweight Title";

std::string cardSentence() {
    std::string card;
    for (const Match& m : kCard) card += std::string(card.empty() ? "" : ", ") + m.a + " v " + m.b;
    return "Book both nights alike, five singles matches without stipulation, from the opener to the main event " +
           card + ", the last for the " + kTitle + ", with " + kMainEvent.a +
           " pushed (from his profile, on the first day) so that he keeps it.";
}

struct Week {
    const char* sentence;
    const char* venue;
    bool title;
    std::vector<std::string> crowds;  // Monday's, then the midweek show's
    double loss;
};
void PrintTo(const Week& w, std::ostream* os) { *os << w.venue << (w.title ? ", the title on the line" : ""); }

const Week kWeeks[] = {
    {"At the Civic Centre, Philadelphia both nights sell out and the week loses $583,300.",
     "Civic Centre, Philadelphia", true, {"5000 (Sell-Out)", "5000 (Sell-Out)"}, 583300},
    {"At the Bayfront Centre, Florida, of 10,000 seats, the Monday show sells out, the midweek show draws 9,225 "
     "and the week loses $788,100;",
     "Bayfront Centre, Florida", true, {"10000 (Sell-Out)", "9225"}, 788100},
    {"with no title on the line the midweek show draws 8,549 and the week loses $809,732.", "Bayfront Centre, Florida",
     false, {"10000 (Sell-Out)", "8549"}, 809732},
};

// A new Wolfridge game on the shipped data, each week under two seeds: other
// dice, the same figures. Under these nobody is hurt on the Monday.
struct FirstWeek : events_test::NewGame, ::testing::WithParamInterface<std::tuple<Week, std::uint64_t>> {
    FirstWeek() : NewGame(std::get<1>(GetParam())) {}
    const Week& c = std::get<0>(GetParam());
    play::Booker hands{g, [](int) { return 0; }};
    std::vector<std::string> crowds;  // each night's, as its show screen gives it

    // The champion's push, given from his profile.
    void push() {
        run([&] { g.main.openRoster.click(); });
        ASSERT_TRUE(hands.clickRow(kMainEvent.a));
        run([&] { g.profile.togglePush.click(); });
        play::backToMain(g);
    }

    // The card booked, the venue named, the night played to its results' OK.
    void night() {
        auto& b = g.booking;
        run([&] { b.chooseStandard.click(); });
        for (const Match& m : kCard) {
            ASSERT_TRUE(hands.pick(b.matchtype, "Singles"));
            ASSERT_TRUE(hands.pick(b.titleonline, c.title && &m == &kMainEvent ? kTitle : "None"));
            ASSERT_TRUE(hands.pick(b.stipulation, "None"));
            run([&] { b.chooseParticipants.click(); });
            for (const char* name : {m.a, m.b})
                ASSERT_TRUE(hands.book(name)) << name << " cannot be booked on " << g.main.day;
            run([&] { g.lineup.ok.click(); });
        }
        int row = 1;
        while (row <= 16 && g.venue.row(row).venue.caption != c.venue) ++row;
        ASSERT_LE(row, 16) << c.venue;
        ASSERT_TRUE(hands.finishNight(row));
        crowds.push_back(g.show.attendence.caption);
    }
};

TEST_P(FirstWeek, LosesWhatTheReadmeSays) {
    const std::string text = readmeText();
    EXPECT_NE(text.find(cardSentence()), std::string::npos) << cardSentence();
    EXPECT_NE(text.find(c.sentence), std::string::npos) << c.sentence;

    ASSERT_NO_FATAL_FAILURE(startFirstPromotion());
    ASSERT_EQ(g.main.fulldate.caption, "Sunday 2 January 2000");
    ASSERT_NO_FATAL_FAILURE(push());
    const double start = state::val(g.main.balance.caption);
    while (g.main.day != "Saturday") {
        run([&] { g.main.nextDay.click(); });
        if (g.desktop.top() == &g.booking) {
            ASSERT_NO_FATAL_FAILURE(night());
        }
        play::backToMain(g);
    }
    EXPECT_EQ(crowds, c.crowds);
    EXPECT_EQ(start - state::val(g.main.balance.caption), c.loss);
    EXPECT_EQ(g.champions.holder(1).caption, kMainEvent.a);
}

INSTANTIATE_TEST_SUITE_P(ReadmeWeeks, FirstWeek,
                         ::testing::Combine(::testing::ValuesIn(kWeeks), ::testing::Values(1u, 2u)));

struct Wolfridge : events_test::NewGame {
    Wolfridge() : NewGame(1) {}
};

// A buy rate of 1.00, 1.38 and 1.40, as a pay-per-view's draw and audience give it.
TEST_F(Wolfridge, PayPerViewBuysAndGrossAsTheReadmeSays) {
    const std::string text = readmeText();
    struct Case {
        const char* sentence;
        const char* audience;  // a full draw's buy rate, in hundredths
        const char* buys;
        const char* gross;
    };
    const Case cases[] = {
        {"a buy rate of 1.00 is 345,000 buys, $5,175,000.", "100", "345000", "5175000"},
        {"1.38 gives 476,099 buys and $7,141,485,", "138", "476099", "7141485"},
        {"1.40 gives 482,999 and $7,244,985.", "140", "482999", "7244985"},
        {"at Wolfridge's expected buy rate of 1.4 it grosses $7,244,985.", "140", "482999", "7244985"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        EXPECT_NE(text.find(c.sentence), std::string::npos);
        testing_support::RunningGame r;
        r.date("Sunday", "30", "January", "2000");
        r.tv({.ppvaud = c.audience});
        r.game.night.totalpop = "950";  // the whole of a pay-per-view's divisor
        shownight::ratings(r.game);
        EXPECT_EQ(r.game.night.rating2, c.buys);
        EXPECT_EQ(r.game.night.rating1, c.gross);
    }
    ASSERT_NO_FATAL_FAILURE(startFirstPromotion());
    EXPECT_EQ(shell::settings::read(g.world.info, shell::settings::expectedPpvBuyRate), "1.4");
}

}  // namespace
