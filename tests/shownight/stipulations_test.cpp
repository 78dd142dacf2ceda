/*
 * Tests the stipulation table through findstipulation, usestipulation and stipulationsupdate. Each
 * entry points, by member pointer, at its pop and days fields on game.world. The fixture's pop and
 * days helpers dereference those pointers so that tests can read and write the counters as
 * strings, and upkeep runs the daily update once per day.
 */
#include <gtest/gtest.h>

#include "night_fixture.h"
#include "shownight/stipulations.h"

namespace {

using night_test::NightGame;
using shownight::findstipulation;
using shownight::stipulations;
using shownight::stipulationsupdate;
using shownight::usestipulation;

struct StipulationTest : ::testing::Test, NightGame {
    // findstipulation returns null for unknown text, so these helpers take only names from the
    // table.
    std::string& pop(const char* name) { return game.world.*findstipulation(name)->pop; }
    std::string& days(const char* name) { return game.world.*findstipulation(name)->days; }
    void use(const char* name) { usestipulation(game, *findstipulation(name)); }
    void upkeep(int days) {
        for (int d = 0; d < days; ++d) stipulationsupdate(game);
    }
};

// Lookups match whole text exactly: a different case, or a name with no entry, gives null.
TEST_F(StipulationTest, EveryEntryStartsAtItsStartingInterestAndIsFoundOnlyByItsExactText) {
    for (const auto& s : stipulations()) {
        EXPECT_EQ(game.world.*s.pop, std::to_string(s.startPop)) << s.text;
        EXPECT_EQ(findstipulation(s.text), &s);
    }
    for (const char* other : {"Tables Match", "cage match", "None", "Special Guest Referee", "Street Fight"})
        EXPECT_EQ(findstipulation(other), nullptr) << other;
    // No Disqualification keeps its interest in the streetfightpop field.
    EXPECT_EQ(findstipulation("No Disqualification")->pop, &shell::TitleScreen::streetfightpop);
}

// Each Cage use adds the interest held before it, never less than 0, and then lowers that interest
// by 15. The entertainment rises by 20 on every use: 20 after the first use and 60 after the
// third.
TEST_F(StipulationTest, UseSpendsTheInterestWithoutBoundAndSetsRiskAndBonus) {
    use("Cage Match");
    EXPECT_EQ(game.night.totalpop, "30");
    EXPECT_EQ(game.night.totalent, "20");
    EXPECT_EQ(game.night.injuryrisk, "60");
    EXPECT_EQ(days("Cage Match"), "0");
    use("Cage Match");
    EXPECT_EQ(game.night.totalpop, "45");
    EXPECT_EQ(pop("Cage Match"), "0");
    use("Cage Match");  // a third use adds nothing and goes below 0
    EXPECT_EQ(game.night.totalpop, "45");
    EXPECT_EQ(game.night.totalent, "60");
    EXPECT_EQ(pop("Cage Match"), "-15");
}

// With three used together, Hardcore is back from 15 to 25 after one day. No Disqualification
// holds 12 through day 19 and reaches 20 on day 20. Cage sits at 15 until day 35 brings it to 30.
TEST_F(StipulationTest, TheRestoreHoldsOnlyOnTheDayTheRestEnds) {
    use("Hardcore Match");
    use("No Disqualification");
    use("Cage Match");
    EXPECT_EQ(pop("Hardcore Match"), "15");
    upkeep(1);
    EXPECT_EQ(pop("Hardcore Match"), "25");
    EXPECT_EQ(days("Hardcore Match"), "1");
    upkeep(18);
    EXPECT_EQ(pop("No Disqualification"), "12");
    upkeep(1);
    EXPECT_EQ(pop("No Disqualification"), "20");
    EXPECT_EQ(pop("Cage Match"), "15");
    upkeep(15);
    EXPECT_EQ(pop("Cage Match"), "30");
    // days keeps counting each update; it reads 35 after 35 of them.
    EXPECT_EQ(days("Cage Match"), "35");
}

// An interest of 5 whose rest is long over is not restored: 400 more updates take days to 800
// while pop stays 5.
TEST_F(StipulationTest, AnEntryAlreadyPastItsRestKeepsALoweredInterest) {
    pop("Inferno Match") = "5";  // as a loaded game may hold it, 400 days past use
    upkeep(400);
    EXPECT_EQ(pop("Inferno Match"), "5");
    EXPECT_EQ(days("Inferno Match"), "800");
}

}  // namespace
