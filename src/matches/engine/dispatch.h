#pragma once
// The match dispatch: the one simulation that fits the match definition.
#include <string_view>
#include <vector>

#include "game/fwd.h"

namespace matches {

struct Simulation {
    std::string_view name;
    void (*run)(game::Game&);
};

// The simulations a match type, stipulation and promotion profile start, in
// the order of the dispatch's tests; each test stands on its own, so a
// definition the booking never offers may start two, or none.
std::vector<Simulation> simulationsfor(std::string_view matchtype, std::string_view stipulation,
                                       std::string_view profile);

// Simulates and files the booked match: the last call of the per-match step,
// after the match number has been advanced.
void matchcreator(game::Game& game);

}  // namespace matches
