/*
 * Checks which match simulations start for a type, stipulation and profile, and that a cage match
 * under an unknown profile leaves earlier results untouched. started joins, with single spaces,
 * the names of the simulations that simulationsfor returns, in their order, so an empty text means
 * none starts and a pair shows its order. The Unscripted fixture books two men and fills the first
 * result caption and the report before each play.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match_fixture.h"
#include "matches/engine/dispatch.h"

namespace {

using match_testing::MatchGame;
using match_testing::Man;

std::string started(const char* type, const char* stipulation, const char* profile) {
    std::string names;
    for (const matches::Simulation& s : matches::simulationsfor(type, stipulation, profile))
        names += (names.empty() ? "" : " ") + std::string(s.name);
    return names;
}

TEST(Dispatch, StartsTheSimulationOfTheTypeStipulationAndProfile) {
    struct Case {
        const char *type, *stipulation, *profile, *simulations;
    };
    // Cage matches depend on the profile: 1 and 2 pick different simulations, and any other
    // profile, including an empty one, starts none. A triple threat with No Disqualification
    // starts the three-way simulation and then the singles one.
    const Case cases[] = {
        {"Singles", "None", "1", "singlesmatch"},
        {"Singles", "None", "2", "singlesmatch"},
        {"Singles", "No Disqualification", "1", "singlesmatch"},
        {"Singles", "Hardcore Match", "2", "special::hardcore"},
        {"Singles", "Cage Match", "1", "special::wwfcage"},
        {"Singles", "Cage Match", "2", "special::wcwcage"},
        {"Singles", "Cage Match", "3", ""},
        {"Singles", "Cage Match", "", ""},
        {"Singles", "Special Guest Referee", "1", "singlesmatch"},
        {"Singles", "Hell In A Cell", "2", "threeway::hellinthecell"},
        {"Singles", "Ladder Match", "1", "singlesmatch"},
        {"Singles", "Triple Cage Match", "2", "threeway::triplecage"},
        {"Tag Team", "None", "1", "tagteam"},
        {"Tag Team", "None", "2", "tagteam"},
        {"Triple Threat", "None", "1", "threeway::triplethreat"},
        {"Triple Threat", "None", "2", "threeway::triplethreat"},
        {"6 Man Tag", "None", "1", "sixmantagproc"},
        {"6 Man Tag", "None", "2", "sixmantagproc"},
        // Texts compared exactly; each test stands on its own.
        {"singles", "None", "1", ""},
        {"Singles", "none", "1", ""},
        {"Tag Team", "Cage Match", "1", ""},
        {"Triple Threat", "No Disqualification", "1", "threeway::triplethreat singlesmatch"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(started(c.type, c.stipulation, c.profile), c.simulations)
            << c.type << " / " << c.stipulation << " / " << c.profile;
}

struct Unscripted : ::testing::Test, MatchGame {
    Unscripted() {
        book(1, {.name = "Rex Calder"});
        book(2, {.name = "Dunmore"});
        // These are filled before play so that a run that files nothing can be told apart from one
        // that overwrites or clears the result.
        game.results.row(1).match.caption = "Earlier Man defeats Someone";
        game.night.match1 = {"an earlier report"};
    }
};

TEST_F(Unscripted, ACageUnderAnUnknownProfileFilesNothing) {
    define("Singles", "Cage Match");
    game.world.info[shell::settings::profile] = "3";
    play();
    EXPECT_EQ(game.results.row(1).match.caption, "Earlier Man defeats Someone");
    EXPECT_EQ(game.night.match1, (match_testing::Lines{"an earlier report"}));
}

}  // namespace
