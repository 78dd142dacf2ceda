#pragma once
// Tidying up a show night: the card between matches, everything after the last.
#include "game/fwd.h"

namespace shownight {

// Empties the match card and the match definition for the next match.
void endofmatch(game::Game& game);

// Posts tonight's critics' sentences, makes title changes permanent and
// resets the card, line-up, totals and match number for the next show.
void endofshow(game::Game& game);

}  // namespace shownight
