#pragma once
// The merchandise table paged through the merchandise screen, and the standing orders set there.
#include "game/fwd.h"

namespace merchandise {

// The main screen's "Merchandise": the first page of the merchandise table.
void openmerchandise(game::Game& game);

// Shows lines first to first + 9 in the ten rows.
void fillmerchandisepage(game::Game& game, int first);

// "Next Page >>>": ten lines on, back to the first page past the end.
void nextpage(game::Game& game);

// ">" and "<" of row k: the standing order 100 items up or down.
void orderup(game::Game& game, int k);
void orderdown(game::Game& game, int k);

// "Add" and "Remove": open their pick lists; a pick adds or removes a line.
void openaddlist(game::Game& game);
void addpicked(game::Game& game);
void openremovelist(game::Game& game);
void removepicked(game::Game& game);

}  // namespace merchandise
