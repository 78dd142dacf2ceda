#pragma once
// The start of a one-night tournament: the "One Night Tournament" format of a
// TV show night with its title step, the King Of The Ring of the June PPV, and
// the eight picks that fill the bracket.
#include <string>

#include "game/fwd.h"

namespace events {

// Fewer fit wrestlers than a bracket holds: the tournament cannot be filled.
bool toofewfit(game::Game& game);

// Booking mode "t", the show screen's tournament button, the tournament's
// totals from nothing.
void starttournament(game::Game& game);

// The roster opens for picking the eight entrants: no way back to the main
// screen, the profile's "Book In Match".
void pickentrants(game::Game& game);

// "One Night Tournament": the booking screen offers the title choice, the
// five singles belts and "No Title". Refused, and the format choice stays,
// when the roster cannot fill the bracket.
void onenighttournament(game::Game& game);

// The title chosen: the tournament's starting draw and heading, then the picks.
void tournamenttitle(game::Game& game);

// A promotion whose June pay-per-view is the King Of The Ring: the "WWF" code
// under any profile but "2".
bool holdskingofthering(const std::string& profile, const std::string& code);

// This month's pay-per-view is the King Of The Ring: June's, of such a
// promotion. Whether tonight is the pay-per-view is the caller's to know.
bool ppvisthekingofthering(game::Game& game);

// The June PPV under the "WWF" code: the player picks the King Of The Ring's
// eight entrants; no title is at stake.
void kingofthering(game::Game& game);

// "Book In Match" in booking mode "t": the profile's wrestler into the next
// bracket position, refused when already in the bracket; the eighth pick
// holds the night and its crowd and shows the venue.
void bookentrant(game::Game& game);

// Told when the roster cannot fill the King Of The Ring's bracket and the
// June PPV is booked as a standard show instead.
inline constexpr const char* kNoKingOfTheRing =
    "The King Of The Ring needs 8 wrestlers who are not injured. Tonight's Pay Per View will be a standard show.";

}  // namespace events
