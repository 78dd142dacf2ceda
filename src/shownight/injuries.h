#pragma once
// Injuries of a show night: drawn match by match, given their weeks out
// after the show.
#include "game/fwd.h"

namespace shownight {

// One 1-in-N draw per participant of the match against its injury risk; the
// hurt go on tonight's injury list.
void addinjuries(game::Game& game);

// Weeks out and a news sentence for every name on tonight's injury list.
void injurylengths(game::Game& game);

}  // namespace shownight
