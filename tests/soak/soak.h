#pragma once
// A seeded player: a new game on the shipped data played day by day, and a
// new career whenever one ends. A random career books every show night by
// chance and takes side trips through the screens of the main menu, clicking
// whatever the screen offers; a sensible career is booked and run by the
// benchmark's player (tests/support/sensible_player.h) for 3 to 12 years. The
// game's invariants are checked after every day. The player moves on only by
// the controls a player has: a screen that offers no way on fails the run.
#include <cstdint>
#include <functional>
#include <string>

#include "game/fwd.h"

namespace soak {

// Who books a career: the seed's dice choose for each, or always the one.
enum class Booker { bySeed, random, sensible };

struct Options {
    std::uint64_t seed = 1;
    int days = 120;
    int roundTripEvery = 7;  // days between save-load-save checks
    int scale = 1;           // every shipped roster grown this many times over (tests/support/scaled_rosters.h)
    bool verbose = false;    // a line per game month
    bool trace = false;      // a line per action of the player
    Booker booker = Booker::bySeed;
    // Run on every booking screen of a show night before a match is booked;
    // a test uses it to leave the booker with no way on.
    std::function<void(game::Game&)> beforeBooking;
};

struct Figures {
    int days = 0, nights = 0, unfilled = 0, actions = 0, boxes = 0;
    int matches = 0;  // booked on a show's card, by either booker
    int shortCards = 0, notHeld = 0;  // nights ended early, or not held, for want of fit wrestlers
    int tournaments = 0, rumbles = 0;
    int roundTrips = 0, loads = 0, newGames = 0, sensibleCareers = 0;
    int newYears = 0, retirements = 0, contractsRunOut = 0;
    int longestReign = 0;           // days, the longest title reign seen
    int longestCareer = 0;          // days
    std::string longestCareerSpan;  // its first and last dates, and its booker
};

// Plays; empty when every check held, else what broke, with the seed and the
// day to replay it from.
std::string run(const Options& options, Figures& figures);

}  // namespace soak
