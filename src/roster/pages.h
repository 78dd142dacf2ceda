#pragma once
// The roster view paged through the roster screen, ten rows a page.
#include "game/fwd.h"

namespace roster {

// The main screen's "Roster": the first page of every wrestler, over the main screen.
void showroster(game::Game& game);

// Opens the roster on its first page with every wrestler in table order. Every
// opener runs this and then shows the screen itself.
void pagefill(game::Game& game);

// Empties the roster view.
void clearview(game::Game& game);
// Back to page 1 of the view (the rows are not refilled).
void firstpage(game::Game& game);

// Blanks the fifty labels of the visible rows.
void clearstats(game::Game& game);

// Shows items firstnum to firstnum + 9 of the roster view in the visible rows.
void fillrows(game::Game& game);

// Colours the visible rows: champions, then the injured over them.
void injurycheck(game::Game& game);

// ">>> Next Page >>>": wraps to the first page past the end of the view.
void nextpage(game::Game& game);

// "Back to Main Screen": refused while a new feud still lacks members.
void backtomain(game::Game& game);

}  // namespace roster
