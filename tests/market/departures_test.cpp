// Wrestlers leaving the roster: where they go, what they take along, and what
// their going costs; contracts that run out.
#include <string>
#include <vector>

#include "market/contract_expiry.h"
#include "market/departures.h"
#include "shell/settings.h"
#include "support/rivals_game.h"

namespace {

using Row = std::vector<std::string>;
using market::Departure;
namespace settings = shell::settings;

// A roster row in column order with the fields these rules read.
Row rosterRow(const std::string& name, const std::string& pop, const std::string& expiry) {
    // Column 8 holds the expiry as "Month Year". It is matched against the game's current month
    // and year.
    return {name, pop, "60", "5000", "90000", name + " bio", "2", "Face", expiry, "Drop", "no", "3", "40",
            "Crew", "Manny", "a chair", "s", "Flyer", "4"};
}

// The rival is set up under code WCW and the third promotion under ECW. The current date is March
// 2001, the month the expiry rows below match.
struct Departures : ::testing::Test, testing_support::RivalsGame {
    Departures() : RivalsGame({"WCW", "Titan Circuit"}, {"ECW", "Extreme League"}) {
        game.main.month = "March";
        game.main.year = "2001";
    }
    // Row 0, the placeholder, is included, so expected lists begin with it.
    std::vector<std::string> rosterNames() const {
        std::vector<std::string> out;
        for (const auto& w : game.roster.table) out.push_back(w.names);
        return out;
    }
};

// n is the number of outcomes of the queued draw and value is what it returns. code is the
// promotion expected for that popularity.
struct DrawCase {
    double pop;
    int n;      // 0: no draw
    int value;
    std::string code;
};

class DestinationDraw : public Departures, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(DestinationDraw, BandOfTheDrawValuePicksThePromotion) {
    const auto& c = GetParam();
    if (c.n) dice.then(c.n, c.value);
    EXPECT_EQ(market::destinationdraw(game, c.pop), c.code) << c.pop << " drew " << c.value;
    EXPECT_EQ(dice.remaining(), 0u);
}

// The bands, by popularity: below 60 a 4-way draw gives 1 ECW and 4 Other. From 60 to 69 a 6-way
// draw gives 1 WCW, 4 ECW and 5 Other. From 70 to 79 an 8-way draw gives 1 ECW, 6 WCW and 7 Other.
// From 80 to 89 a 5-way draw gives 4 WCW and 5 Other. At 90 and up there is no draw and the result
// is WCW.
INSTANTIATE_TEST_SUITE_P(Bands, DestinationDraw,
                         ::testing::Values(DrawCase{0, 4, 1, "ECW"}, DrawCase{59, 4, 4, "Other"},
                                           DrawCase{60, 6, 1, "WCW"}, DrawCase{65, 6, 4, "ECW"},
                                           DrawCase{69, 6, 5, "Other"}, DrawCase{70, 8, 1, "ECW"},
                                           DrawCase{75, 8, 6, "WCW"}, DrawCase{79, 8, 7, "Other"},
                                           DrawCase{80, 5, 4, "WCW"}, DrawCase{89, 5, 5, "Other"},
                                           DrawCase{90, 0, 0, "WCW"}, DrawCase{99, 0, 0, "WCW"}));

// who is the way he left, which the cases show changes the size of the effect.
struct EffectCase {
    double pop;
    std::string code;
    Departure who;
    std::string high, low;        // rival rating range afterwards
    std::vector<std::string> audience;
};

class DepartureEffects : public Departures, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(DepartureEffects, BigNamesCostAudienceAndLiftTheRival) {
    const auto& c = GetParam();
    market::departureeffects(game, c.pop, c.code, c.who);
    EXPECT_EQ(game.tv.opphighestrating, c.high) << c.pop;
    EXPECT_EQ(game.tv.opplowestrating, c.low) << c.pop;
    EXPECT_EQ(audience(), c.audience) << c.pop;
}

const std::vector<std::string> kUntouched(6, "1000");

// All cases start at 600/300. An expired 96 going to WCW gives 700/400 and the deepest audience
// cut, while 90 gives only 610/310 and 85 changes nothing. For the same 96 to WCW, a release gives
// 720/420 with that cut, and a raid gives 640/340 with the audience untouched. A raid to "Other"
// changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Bands, DepartureEffects,
    ::testing::Values(
        EffectCase{96, "WCW", Departure::contractExpiry, "700", "400", {"910", "300", "950", "600", "980", "200"}},
        EffectCase{95, "ECW", Departure::contractExpiry, "600", "300", {"960", "700", "980", "800", "990", "600"}},
        EffectCase{90, "WCW", Departure::contractExpiry, "610", "310", {"975", "850", "990", "920", "995", "800"}},
        EffectCase{85, "WCW", Departure::contractExpiry, "600", "300", kUntouched},
        EffectCase{91, "WCW", Departure::acceptedOffer, "690", "390", {"960", "700", "980", "800", "990", "600"}},
        EffectCase{96, "WCW", Departure::release, "720", "420", {"910", "300", "950", "600", "980", "200"}},
        EffectCase{96, "WCW", Departure::raid, "640", "340", kUntouched},
        EffectCase{96, "Other", Departure::raid, "600", "300", kUntouched}));

// Row 0 is renamed Twin, but it stays. Only the row 1 Twin goes, because the Twin that moves up
// into row 1 is not checked again.
TEST_F(Departures, RemovalByNameSkipsThePlaceholderAndTheRowMovedUp) {
    game.roster.table[0].names = "Twin";
    for (const char* n : {"Twin", "Twin", "Solo"}) game.roster.table.append(rosterRow(n, "50", "May 2001"));
    market::removebyname(game, "Twin");
    EXPECT_EQ(rosterNames(), (std::vector<std::string>{"Twin", "Twin", "Solo"}));
}

struct LeaversCase {
    std::vector<std::string> roster, leavers, left;
};

class Leavers : public Departures, public ::testing::WithParamInterface<LeaversCase> {};

// The leavers go name by name, in list order, each as removebyname takes him:
// a row that moves up into a removed row's place stays, so where a name
// stands twice the list's order shows.
TEST_P(Leavers, GoNameByNameInListOrder) {
    for (const std::string& n : GetParam().roster) game.roster.table.append(rosterRow(n, "50", "May 2001"));
    game.main.leaverList = GetParam().leavers;
    market::removeleavers(game);
    std::vector<std::string> left{"Placeholder"};
    left.insert(left.end(), GetParam().left.begin(), GetParam().left.end());
    EXPECT_EQ(rosterNames(), left);
}

// A trace of the last case: removing A from [A, X, A, A] takes row 1, giving [X, A, A]. The scan
// then checks row 2 and takes that A, leaving [X, A], and it stops there because the last A moved
// up into row 2. In the first case, "Gone" matches no one, and "Placeholder" does not remove row
// 0.
INSTANTIATE_TEST_SUITE_P(
    Lists, Leavers,
    ::testing::Values(LeaversCase{{"A", "B", "C", "D"}, {"D", "B", "Gone", "Placeholder"}, {"A", "C"}},
                      LeaversCase{{"A", "B"}, {"A", "A", "B"}, {}},
                      // Once A has gone the two B rows meet, and the second moves up past the scan.
                      LeaversCase{{"B", "A", "B"}, {"A", "B"}, {"B"}},
                      LeaversCase{{"B", "A", "B"}, {"B", "A"}, {}},
                      LeaversCase{{"A", "X", "A", "A"}, {"A"}, {"X", "A"}}));

// Only an exact "March 2001" matches. Big Dune, at 92, goes to the rival without a draw. Low Tide,
// at 50, draws 2 of 4, giving Other. Mid Card, at 72, draws 1 of 8, giving ECW.
TEST_F(Departures, ExpiriesLeaveInRosterOrderForTheirDrawnPromotions) {
    auto& table = game.roster.table;
    table.append(rosterRow("Big Dune", "92", "March 2001"));   // 90 and up: the rival, no draw
    table.append(rosterRow("Stays On", "92", "April 2001"));
    table.append(rosterRow("Low Tide", "50", "March 2001"));
    table.append(rosterRow("Wrong Case", "50", "march 2001"));  // never matches
    table.append(rosterRow("Mid Card", "72", "March 2001"));
    dice.then(4, 2).then(8, 1);  // Low Tide: Other; Mid Card: the third promotion
    market::contractexpire(game);

    EXPECT_EQ(dice.remaining(), 0u);
    EXPECT_EQ(rosterNames(), (std::vector<std::string>{"Placeholder", "Stays On", "Wrong Case"}));
    // The leavers are listed, and the news written, in roster order, one entry for each wrestler
    // who left.
    EXPECT_EQ(game.main.leaverList, (std::vector<std::string>{"Big Dune", "Low Tide", "Mid Card"}));
    EXPECT_EQ(
        game.news.newslist,
        (std::vector<std::string>{
            "Big Dune's contract has now expired and he has signed a deal to work for Titan Circuit.",
            "Low Tide's contract has now expired and he has signed a deal to work for another wrestling Promotion.",
            "Mid Card's contract has now expired and he has signed a deal to work for Extreme League."}));

    ASSERT_EQ(game.world.wcw.count(), 2);
    std::vector<std::string> moved;
    // The moved row keeps roster columns 0 to 6 and the style, move and later fields. It gains
    // prob "10" and alter ego "no", and drops the expiry and the "3", "40", "Crew" and "Manny"
    // columns.
    for (size_t c = 0; c < shell::SourceRoster::kColumns; ++c) moved.push_back(game.world.wcw.field(1, c));
    EXPECT_EQ(moved, (Row{"Big Dune", "92", "60", "5000", "90000", "Big Dune bio", "2", "10", "no", "Face", "Drop",
                          "no", "a chair", "s", "Flyer", "4"}));
    EXPECT_EQ(game.world.wwf.count(), 1);  // the player's own slot is never a destination
    EXPECT_EQ(game.world.other[1].names, "Low Tide");
    EXPECT_EQ(game.world.ecw[1].names, "Mid Card");
    // Only Big Dune (band B, to the rival) moves the numbers.
    EXPECT_EQ(game.tv.opphighestrating, "650");
    EXPECT_EQ(audience(), (std::vector<std::string>{"960", "700", "980", "800", "990", "600"}));
}

// Under profile "2" the same expiry lands in wwf and leaves wcw at its placeholder alone.
TEST_F(Departures, UnderTheSecondProfileTheRivalSetIsTheOtherSlot) {
    settings::write(game.world.info, settings::profile, "2");
    game.roster.table.append(rosterRow("Big Dune", "92", "March 2001"));
    market::contractexpire(game);
    EXPECT_EQ(game.world.wcw.count(), 1);
    ASSERT_EQ(game.world.wwf.count(), 2);
    EXPECT_EQ(game.world.wwf[1].names, "Big Dune");
}

struct WarningCase {
    std::string month, year;
    std::string nextMonth;
};

class ContractWarning : public Departures, public ::testing::WithParamInterface<WarningCase> {};

// The next month follows the current one, and December rolls on to January of the next year. The
// placeholder's style field is set to that month's text, yet only one warning appears, and the
// roster keeps all five rows.
TEST_P(ContractWarning, NamesTheContractsEndingNextMonth) {
    const auto& c = GetParam();
    game.main.month = c.month;
    game.main.year = c.year;
    game.main.contractnextmonth = "April 2001";  // an unknown month keeps it
    game.roster.table[0].style = c.nextMonth;
    for (const char* when : {"January 2002", "December 2001", "April 2001", "February 2001"})
        game.roster.table.append(rosterRow(std::string("Due ") + when, "50", when));
    market::contractwarning(game);
    EXPECT_EQ(game.main.contractnextmonth, c.nextMonth);
    // The text being matched is the month after the current one, so "Due December 2001" is
    // reported in November.
    EXPECT_EQ(game.news.newslist,
              (std::vector<std::string>{"Due " + c.nextMonth + "'s contract runs out at the end of this month."}));
    EXPECT_EQ(game.roster.table.count(), 5);
}

INSTANTIATE_TEST_SUITE_P(Months, ContractWarning,
                         ::testing::Values(WarningCase{"December", "2001", "January 2002"},
                                           WarningCase{"November", "2001", "December 2001"},
                                           WarningCase{"January", "2001", "February 2001"},
                                           WarningCase{"march", "2001", "April 2001"}));

}  // namespace
