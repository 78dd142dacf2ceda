#pragma once
// The story of a tag team match, after the tag front.
#include "game/fwd.h"

namespace matches::tag {

// The story by the sides' alignments, the title check after the win line,
// and the filing.
void tagteam1(game::Game& game);

// The story when each side is of one alignment.
void tagteam2(game::Game& game);

}  // namespace matches::tag
