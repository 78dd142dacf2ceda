#pragma once
// The parts the triple cage and hell in a cell tell alike, after the special
// front has put one man on offence.
#include "matches/engine/report.h"

#include "game/fwd.h"

namespace matches::threeway {

// The man on defence opens and the man on offence comes back, each with a
// line of his ring style; the advantage stays where the front put it.
void cageopenings(game::Game& game, Report& r);

// Into the cage wall, or a head rubbed against it; either may pass the
// advantage.
void cagewallspot(game::Game& game, Report& r);

}  // namespace matches::threeway
