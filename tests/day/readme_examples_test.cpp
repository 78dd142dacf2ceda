// The README's worked examples, played on the shipped data as it tells the
// player: Wolfridge's first week, both nights booked alike, at the arenas and
// the production it names; the wages of each starting roster; a pay-per-view's
// buys and gross; and a re-signing. Each sentence is checked as it stands in
// the README, so that the two cannot drift apart.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "events/new_game_fixture.h"
#include "shell/settings.h"
#include "shownight/ratings.h"
#include "shownight/venues.h"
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

// What a sentence says of the week; an empty figure is one it does not give.
struct Week {
    const char* sentence;
    const char* venue;
    bool title;
    int quality;  // the production chosen on the TV screen, 1 (Low) to 5 (Very High)
    std::vector<std::string> crowds;  // Monday's, then the midweek show's
    double loss;
    std::string mondayRating;
};
void PrintTo(const Week& w, std::ostream* os) {
    *os << w.venue << (w.title ? ", the title on the line" : "") << ", production " << w.quality;
}

const Week kWeeks[] = {
    {"At the Civic Centre, Philadelphia both nights sell out and the week loses $583,300.",
     "Civic Centre, Philadelphia", true, 5, {"5000 (Sell-Out)", "5000 (Sell-Out)"}, 583300, ""},
    {"At the Bayfront Centre, Florida, of 10,000 seats, the Monday show sells out, the midweek show draws 9,225 "
     "and the week loses $788,100;",
     "Bayfront Centre, Florida", true, 5, {"10000 (Sell-Out)", "9225"}, 788100, ""},
    {"with no title on the line the midweek show draws 8,549 and the week loses $809,732.", "Bayfront Centre, Florida",
     false, 5, {"10000 (Sell-Out)", "8549"}, 809732, ""},
    {"(with the first week's card and push under \"Money\" above, 5.56 against 5.18)", "Bayfront Centre, Florida",
     true, 5, {}, 0, "5.56"},
    {"(with the first week's card and push under \"Money\" above, 5.56 against 5.18)", "Bayfront Centre, Florida",
     true, 1, {}, 0, "5.18"},
};

// A new Wolfridge game on the shipped data, each week under two seeds: other
// dice, the same figures. Under these nobody is hurt on the Monday.
struct FirstWeek : events_test::NewGame, ::testing::WithParamInterface<std::tuple<Week, std::uint64_t>> {
    FirstWeek() : NewGame(std::get<1>(GetParam())) {}
    const Week& c = std::get<0>(GetParam());
    play::Booker hands{g, [](int) { return 0; }};
    std::vector<std::string> crowds;  // each night's, as its show screen gives it
    std::string mondayRating;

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
        const int venues = static_cast<int>(shownight::venues().size());
        int row = 1;
        while (row <= venues && g.venue.row(row).venue.caption != c.venue) ++row;
        ASSERT_LE(row, venues) << c.venue;
        ASSERT_TRUE(hands.finishNight(row));
        crowds.push_back(g.show.attendence.caption);
        if (g.main.day == "Monday") mondayRating = g.night.rating1;
    }
};

TEST_P(FirstWeek, LosesWhatTheReadmeSays) {
    const std::string& text = readmeText();
    EXPECT_NE(text.find(cardSentence()), std::string::npos) << cardSentence();
    EXPECT_NE(text.find(c.sentence), std::string::npos) << c.sentence;

    ASSERT_NO_FATAL_FAILURE(startFirstPromotion());
    ASSERT_EQ(g.main.fulldate.caption, "Sunday 2 January 2000");
    ASSERT_NO_FATAL_FAILURE(push());
    run([&] { g.main.openTv.click(); });
    run([&] { g.tv.qualityButton(c.quality).click(); });
    play::backToMain(g);
    const double start = state::val(g.main.balance.caption);
    while (g.main.day != "Saturday") {
        run([&] { g.main.nextDay.click(); });
        if (g.desktop.top() == &g.booking) {
            ASSERT_NO_FATAL_FAILURE(night());
        }
        play::backToMain(g);
    }
    if (!c.crowds.empty()) {
        EXPECT_EQ(crowds, c.crowds);
    }
    if (c.loss) {
        EXPECT_EQ(start - state::val(g.main.balance.caption), c.loss);
    }
    if (!c.mondayRating.empty()) {
        EXPECT_EQ(mondayRating, c.mondayRating);
    }
    EXPECT_EQ(g.champions.holder(1).caption, kMainEvent.a);
}

INSTANTIATE_TEST_SUITE_P(ReadmeWeeks, FirstWeek,
                         ::testing::Combine(::testing::ValuesIn(kWeeks), ::testing::Values(1u, 2u)));

// Each promotion's first Friday takes its starting roster's wages, its show
// nights played by any booker.
struct StartingWages : events_test::NewGame, ::testing::WithParamInterface<std::pair<int, double>> {
    StartingWages() : NewGame(1) {}
};

TEST_P(StartingWages, PaidOnTheFirstFriday) {
    ASSERT_NE(readmeText().find("Friday: the week's wages, the sum of your roster's (Wolfridge's starting roster "
                                "$403,300, Windvale's $409,900)."),
              std::string::npos);
    ui::Image& logo = GetParam().first == 1 ? g.promotionChoice.firstLogo : g.promotionChoice.secondLogo;
    folder.fillFrom(testing_support::shippedData());
    g.world.show();
    run([&] { g.world.startNewGame.click(); });
    run([&] { logo.click(); });
    ASSERT_EQ(g.desktop.top(), &g.main);
    play::Booker anyone{g, [](int) { return 0; }};
    double before = 0;
    while (g.main.day != "Friday") {
        before = state::val(g.main.balance.caption);
        run([&] { g.main.nextDay.click(); });
        if (g.desktop.top() == &g.booking) {
            ASSERT_TRUE(anyone.playNight());
        }
        play::backToMain(g);
    }
    EXPECT_EQ(before - state::val(g.main.balance.caption), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(ReadmeWages, StartingWages,
                         ::testing::Values(std::pair{1, 403300.0}, std::pair{2, 409900.0}));

struct Wolfridge : events_test::NewGame {
    Wolfridge() : NewGame(1) {}
};

// A buy rate of 1.00, 1.38 and 1.40, as a pay-per-view's draw and audience give it.
TEST_F(Wolfridge, PayPerViewBuysAndGrossAsTheReadmeSays) {
    const std::string& text = readmeText();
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

// One offer to Brick Mandeville on the first day of a new Wolfridge game,
// through his profile and the contract screen, every draw scripted.
enum class Answer { signs, noWord, overPay };
struct Offer {
    int wage;
    int years;
    int draw;  // the last draw of 1 to 4, 0 where none is made
    Answer answer;
    const char* contract;  // as it stands after the answer
};
void PrintTo(const Offer& o, std::ostream* os) { *os << "$" << o.wage << " for " << o.years << " years"; }

struct Resigning : testing_support::TestGame, ::testing::TestWithParam<Offer> {
    static constexpr const char* kName = "Brick Mandeville";

    Resigning() {
        folder.fillFrom(testing_support::shippedData());
        game.world.show();
        dialogs.expectInput("Ann", "Enter your name.");
        run([&] { game.world.startNewGame.click(); });
        run([&] { game.promotionChoice.firstLogo.click(); });
        run([&] { game.main.openRoster.click(); });
        dice.then(2, 1);
        play::Booker{game, [](int) { return 0; }}.clickRow(kName);
    }
    const roster::Wrestler& row() {
        const auto& t = game.roster.table;
        for (int i = 1; i < t.count(); ++i)
            if (t[i].names == kName) return t[i];
        throw std::runtime_error("no row");
    }
};

TEST_P(Resigning, AsTheReadmeSays) {
    EXPECT_NE(readmeText().find(
                  "So Wolfridge's Brick Mandeville (morale 64, \"OK\"; $16,400 a week; upper card; under contract "
                  "until March 2000) asks $25,625 (100/64 of $16,400): in January 2000 an offer of $25,700 (the wage "
                  "moves in steps of $100) as an Upper Card Worker, for 1 to 5 years, is signed three times in four, "
                  "to January 2001 up to January 2005, still at $16,400 a week; $25,600 is refused \"over pay\""),
              std::string::npos);
    const Offer& c = GetParam();
    auto& p = game.profile;
    ASSERT_EQ(game.desktop.top(), &p);
    EXPECT_EQ(game.main.fulldate.caption, "Sunday 2 January 2000");
    EXPECT_EQ(row().morale, "64");
    EXPECT_EQ(p.morale.caption, "OK");
    EXPECT_EQ(p.wages.caption, "16400");
    EXPECT_EQ(p.role.caption, "Upper Card Worker");

    auto& n = game.negotiation;
    run([&] { p.openContract.click(); });
    EXPECT_EQ(n.contractstatus.caption, "(Contract Expires March 2000)");
    run([&] { n.offerNewContract.click(); });
    for (int w = 16400; w < c.wage; w += 100) run([&] { n.wageUp.click(); });
    for (int y = 1; y < c.years; ++y) run([&] { n.lengthUp.click(); });
    EXPECT_EQ(n.wageoffered.caption, std::to_string(c.wage));
    EXPECT_EQ(n.roleoffered.caption, "Upper Card Worker");
    if (c.draw) dice.then(4, c.draw);
    dialogs.expectMessage(std::string(kName) +
                          " will consider your offer of a contract and will let you know his decision shortly.");
    run([&] { n.confirmOffer.click(); });
    EXPECT_EQ(row().style, c.contract);
    EXPECT_EQ(row().wages, "16400");
    std::vector<std::string> news;
    if (c.answer == Answer::signs)
        news = {std::string(kName) + " has signed a contract extension. He is now under contract until " +
                c.contract + "."};
    if (c.answer == Answer::overPay)
        news = {std::string(kName) + " has rejected your contract offer due to a disagreement over pay."};
    EXPECT_EQ(game.news.newslist, news);
    EXPECT_EQ(dice.remaining(), 0u);
    EXPECT_EQ(dialogs.remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(ReadmeResigning, Resigning,
                         ::testing::Values(Offer{25700, 1, 2, Answer::signs, "January 2001"},
                                           Offer{25700, 2, 3, Answer::signs, "January 2002"},
                                           Offer{25700, 3, 4, Answer::signs, "January 2003"},
                                           Offer{25700, 4, 2, Answer::signs, "January 2004"},
                                           Offer{25700, 5, 3, Answer::signs, "January 2005"},
                                           Offer{25700, 5, 1, Answer::noWord, "March 2000"},
                                           Offer{25600, 1, 0, Answer::overPay, "March 2000"}));

}  // namespace
