#pragma once
// A seeded random player: a new game on the shipped data played day by day,
// every show night booked by chance, side trips through the screens of the
// main menu clicking whatever the screen offers, and the game's invariants
// checked after every day.
#include <cstdint>
#include <string>

namespace soak {

struct Options {
    std::uint64_t seed = 1;
    int days = 120;
    int roundTripEvery = 7;  // days between save-load-save checks
    bool verbose = false;    // a line per game month
    bool trace = false;      // a line per action of the player
};

struct Figures {
    int days = 0, nights = 0, unbooked = 0, matches = 0, actions = 0, boxes = 0;
    int roundTrips = 0, loads = 0, newGames = 0;
};

// Plays; empty when every check held, else what broke, with the seed and the
// day to replay it from.
std::string run(const Options& options, Figures& figures);

}  // namespace soak
