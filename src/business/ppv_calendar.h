#pragma once
// The pay-per-view calendar: one PPV a month on its Sunday, named from the
// promotion settings, and the next PPV still to be held.
#include <string>

#include "shell/calendar.h"

#include "game/fwd.h"

namespace business {

// The one Sunday of each month that holds the PPV: the 21st to the 27th under
// promotion profile "1", the 11th to the 17th under "2"; none under another.
bool isppvsunday(const state::Calendar& date, const std::string& profile);

// The PPV Sunday: names tonight's PPV on the booking, show and playback
// screens and opens the first show segment with its welcome.
void PPV(game::Game& game);

// Moves the next PPV on to the month after the one it names, when it names
// a PPV of the calendar year.
void updatenextppv(game::Game& game);

}  // namespace business
