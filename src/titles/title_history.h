#pragma once
// The title history screen's commands: vacating the belt on show, and leaving.
#include "game/fwd.h"

namespace titles {

// "Vacate This Title": asks, then vacates the belt whose history is on show.
void vacatetitle(game::Game& game);

// "Back to Current Champions Screen".
void closehistory(game::Game& game);

}  // namespace titles
