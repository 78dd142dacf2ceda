#pragma once
// What one match brings to the show: its draw and entertainment, its place
// among tonight's best and worst, and a main event's pull.
#include "game/fwd.h"

namespace shownight {

// Morale cuts the participants' entertainment on the card; the match's draw
// and entertainment go into the show totals.
void addpopent(game::Game& game);

// Match of the night and worst match, with the critics' sentences.
void bestworstmatch(game::Game& game);

// The main event's summed draw raises or lowers the show draw.
void maineventbonus(game::Game& game);

// The entertainment a wrestler of this morale loses on the card.
int moralecut(double morale);

}  // namespace shownight
