/*
 * Picks match simulations from a table of match type, stipulation and promotion profile, where an
 * empty field matches anything. simulationsfor only lists the matching rows. matchcreator runs
 * each matching row in table order, so a definition that fits two rows runs two simulations.
 */
#include "matches/engine/dispatch.h"

#include <string>

#include "game/game.h"
#include "matches/engine/fronts.h"
#include "matches/special/stipulation_scripts.h"
#include "matches/threeway/threeway_matches.h"
#include "shell/settings.h"

namespace matches {

namespace {

struct Row {
    std::string_view matchtype;    // empty: any
    std::string_view stipulation;  // empty: any
    std::string_view profile;      // empty: any
    Simulation simulation;
};

// #f stores the function's name as text alongside its address.
#define SIMULATION(f) Simulation{#f, &f}

const Row kRows[] = {
    {"Singles", "None", "", SIMULATION(singlesmatch)},
    {"Tag Team", "None", "", SIMULATION(tagteam)},
    {"Singles", "Cage Match", "2", SIMULATION(special::wcwcage)},
    {"Singles", "Cage Match", "1", SIMULATION(special::wwfcage)},
    {"Singles", "Ladder Match", "", SIMULATION(singlesmatch)},
    {"Singles", "Hardcore Match", "", SIMULATION(special::hardcore)},
    {"Triple Threat", "", "", SIMULATION(threeway::triplethreat)},
    {"", "No Disqualification", "", SIMULATION(singlesmatch)},
    {"", "Triple Cage Match", "", SIMULATION(threeway::triplecage)},
    {"", "Hell In A Cell", "", SIMULATION(threeway::hellinthecell)},
    {"6 Man Tag", "", "", SIMULATION(sixmantagproc)},
    {"", "Special Guest Referee", "", SIMULATION(singlesmatch)},
};

bool fits(std::string_view wanted, std::string_view actual) { return wanted.empty() || wanted == actual; }

}  // namespace

std::vector<Simulation> simulationsfor(std::string_view matchtype, std::string_view stipulation,
                                       std::string_view profile) {
    std::vector<Simulation> out;
    for (const Row& row : kRows)
        if (fits(row.matchtype, matchtype) && fits(row.stipulation, stipulation) && fits(row.profile, profile))
            out.push_back(row.simulation);
    return out;
}

void matchcreator(game::Game& game) {
    // Each test reads the definition afresh.
    for (const Row& row : kRows) {
        // The profile and booking are read inside the loop, so a simulation that changes them
        // sways the tests for the rows after it.
        const std::string profile = shell::settings::read(game.world.info, shell::settings::profile);
        if (fits(row.matchtype, game.booking.matchtype.text) && fits(row.stipulation, game.booking.stipulation.text) &&
            fits(row.profile, profile))
            row.simulation.run(game);
    }
}

}  // namespace matches
