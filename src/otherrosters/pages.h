#pragma once
// The other promotions' rosters paged through the other rosters screen.
#include <string>
#include <vector>

#include "game/fwd.h"
#include "shell/source_roster.h"

namespace otherrosters {

using shell::SourceRoster;

// The heading of each roster the screen can show.
std::string rivalHeading(game::Game& game);
std::string thirdHeading(game::Game& game);
extern const char* const kOtherHeading;

// Every source roster whose heading test holds for the screen's heading, in
// the order of the tests; the tests are independent, so equal display names
// select two rosters.
std::vector<SourceRoster*> shownrosters(game::Game& game);

// The main screen's main rival button: page 1 of that roster.
void openrivalroster(game::Game& game);
// The main screen's third promotion button: page 1 of the third promotion's roster.
void openthirdroster(game::Game& game);
// The main screen's "More": page 1 of the other promotions and the unemployed.
void openmorerosters(game::Game& game);

// Rewrites the fifty cells from item topnum of `source`.
void fillrosterpage(game::Game& game, const SourceRoster& source);

// "Next >>>": one page on, back to page 1 past the last wrestler.
void nextpage(game::Game& game);
// "<<< Prev": one page back, from page 1 to the last page.
void previouspage(game::Game& game);
// Row-1 item of the last page of a roster: never an empty page, never below 1.
int findlasttopnum(const SourceRoster& source);

}  // namespace otherrosters
