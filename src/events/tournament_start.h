#pragma once
// The start of a one-night tournament: the "One Night Tournament" format of a
// TV show night and the King Of The Ring of the June PPV share these steps.
#include "game/fwd.h"

namespace events {

// Booking mode "t", the show screen's tournament button, the tournament's
// totals from nothing.
void starttournament(game::Game& game);

// The roster opens for picking the eight entrants: no way back to the main
// screen, the profile's "Book In Match".
void pickentrants(game::Game& game);

// The June PPV under the "WWF" code: the player picks the King Of The Ring's
// eight entrants.
void kingofthering(game::Game& game);

}  // namespace events
