#pragma once
// The one-night tournament: the night decided at the eighth pick, its
// scoring and accounting, its champion, and its playback on the bracket.
#include "game/fwd.h"

namespace ui { enum class Key; }

namespace events {

// Decides the whole bracket from the eight entrants by coins, writes its
// commentary, scores and accounts the night, crowns the winner and shows the
// bracket on its first line.
void tournament(game::Game& game);

// A stage's morale cut: the entertainment slots 1 to n of the stage's men
// (n = 8 the quarter-finalists, 4 the semi-finalists, 2 the finalists) lose
// the cut of every roster row of their name.
void takeofftotalentformorale(game::Game& game);
void totalentmoralechange2(game::Game& game);
void totalentmoralefinal(game::Game& game);

// The production and commentary bonus into the tournament's draw and
// entertainment.
void addtvpop(game::Game& game);
// The TV rating, or on the PPV the buy rate, buys and gross, from the draw
// percentage.
void ratings(game::Game& game);
// The fans' verdict on the entertainment percentage.
void changeaverage(game::Game& game);
// The tournament's winner takes the title at stake, if any.
void newchampion(game::Game& game);

// The bracket's key: Space shows the next line and reveals a winner on his
// cue; past the last line it ends the night on the main screen.
void bracketkey(game::Game& game, ui::Key key);

}  // namespace events
