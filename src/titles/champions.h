#pragma once
// The champions screen: the belts' names and holders, and the way to their histories.
#include "game/fwd.h"

namespace titles {

// The main screen's "Championships": the champions screen.
void openchampions(game::Game& game);

// Writes the belt captions and the heading from the promotion settings list.
void showbeltnames(game::Game& game);

// A belt caption's click: that belt's title history.
void openhistory(game::Game& game, int belt);

// "Back to Main Screen".
void closechampions(game::Game& game);

}  // namespace titles
