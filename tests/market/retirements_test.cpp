// The yearly countdown to retirement and the retirement draw.
#include <string>
#include <vector>

#include "market/retirements.h"
#include "shell/settings.h"
#include "support/harness.h"

namespace {

using Row = std::vector<std::string>;
namespace settings = shell::settings;

// Builds a 19-column roster row of filler text with the name in column 0 and the years to
// retirement in column 18, the only two columns these tests set.
Row rosterRow(const std::string& name, const std::string& retire) {
    Row r(19, "x");
    r[0] = name;
    r[18] = retire;
    return r;
}
// Source-roster rows are 16 columns wide: the name is in 0, the alter ego in 8 and the years to
// retirement in 15, and the alter ego defaults to "no".
Row sourceRow(const std::string& name, const std::string& retire, const std::string& alterego = "no") {
    Row r(16, "x");
    r[0] = name;
    r[8] = alterego;
    r[15] = retire;
    return r;
}

struct Retirements : ::testing::Test, testing_support::TestGame {
    // Profile 1 leaves wwf unexamined. Each table opens with a row at "0" in index 0, and the dice
    // counts below show such a row is never rolled for and never removed.
    Retirements() {
        settings::write(game.world.info, settings::profile, "1");
        game.roster.table.append(rosterRow("Placeholder", "0"));
        for (auto* r : {&game.world.wcw, &game.world.wwf, &game.world.ecw, &game.world.other})
            r->append(sourceRow("Nobody", "0"));
    }
    // Lists the names or, when names is false, the retire column, row by row, so that a whole
    // table compares in one expectation.
    static std::vector<std::string> column(const auto& table, bool names) {
        std::vector<std::string> out;
        for (const auto& w : table) out.push_back(names ? w.names : w.retire);
        return out;
    }
};

TEST_F(Retirements, CountdownStopsAtZeroAndSparesOddTexts) {
    // Only plain positive counts tick down. "3" becomes "2", and "1" becomes "0" and is rolled for
    // in the same pass. "", "-2", "00" and "0.0" stay as written and are never rolled for.
    for (const char* years : {"3", "1", "0", "", "-2", "00", "0.0"})
        game.roster.table.append(rosterRow(std::string("R") + years, years));
    game.world.ecw.append(sourceRow("E", "2"));
    dice.then(3, 2).then(3, 3);  // the two at "0" once counted: R1 and R0
    market::retirements(game);
    EXPECT_EQ(dice.remaining(), 0u);
    EXPECT_EQ(column(game.roster.table, false), (Row{"0", "2", "0", "0", "", "-2", "00", "0.0"}));
    EXPECT_EQ(game.world.ecw[1].retire, "1");
    EXPECT_EQ(game.world.ecw[0].retire, "0");
    EXPECT_TRUE(game.main.leaverList.empty());
    EXPECT_TRUE(game.news.newslist.empty());
}

TEST_F(Retirements, RetireesLeaveEveryRosterInOrderWhilePendingOnesStay) {
    auto& w = game.world;
    game.roster.table.append(rosterRow("Old Oak", "0"));
    game.roster.table.append(rosterRow("Waiting", "0"));     // pending by name
    w.wcw.append(sourceRow("Grey Fox", "0"));
    w.wwf.append(sourceRow("Own Slot", "0"));                // never examined under profile 1
    w.ecw.append(sourceRow("Masked", "0", "Hidden Face"));  // pending by his alter ego
    w.other.append(sourceRow("Old Oak", "5"));               // goes with his namesake
    w.other.append(sourceRow("Lucky", "0"));
    game.negotiation.ringnames = {"Waiting", "Hidden Face"};
    dice.then(3, 1).then(3, 1).then(3, 2);  // Old Oak, Grey Fox retire; Lucky stays
    market::retirements(game);

    EXPECT_EQ(dice.remaining(), 0u);
    // Leavers and news follow the order the rows were examined: the roster, then wcw, ecw and
    // other. Waiting and Masked get no roll because a pending negotiation names them, by ring name
    // or by alter ego.
    EXPECT_EQ(game.main.leaverList, (Row{"Old Oak", "Grey Fox"}));
    EXPECT_EQ(game.news.newslist, (Row{"Old Oak has announced his retirement as an active wrestler.",
                                      "Grey Fox has announced his retirement as an active wrestler."}));
    EXPECT_EQ(column(game.roster.table, true), (Row{"Placeholder", "Waiting"}));
    EXPECT_EQ(column(w.wcw, true), (Row{"Nobody"}));
    EXPECT_EQ(column(w.wwf, true), (Row{"Nobody", "Own Slot"}));
    EXPECT_EQ(column(w.ecw, true), (Row{"Nobody", "Masked"}));
    EXPECT_EQ(column(w.other, true), (Row{"Nobody", "Lucky"}));
}

TEST_F(Retirements, UnderTheSecondProfileTheRivalIsTheOtherSlot) {
    // Under profile 2 the slots swap: wcw's Own Slot is left alone, while wwf's Grey Fox is rolled
    // for and leaves.
    settings::write(game.world.info, settings::profile, "2");
    game.world.wcw.append(sourceRow("Own Slot", "0"));
    game.world.wwf.append(sourceRow("Grey Fox", "0"));
    dice.then(3, 1);
    market::retirements(game);
    EXPECT_EQ(game.main.leaverList, (Row{"Grey Fox"}));
    EXPECT_EQ(game.world.wcw.count(), 2);
}

}  // namespace
