#pragma once
// The story of a tag team match, after the tag front.
#include "game/fwd.h"

namespace matches::tag {

// The story by the sides' alignments when a side pairs a face with a heel,
// the title check after the win line, and the filing; any other match goes
// to tagteam2.
void tagteam1(game::Game& game);

// The stories when each side is of one alignment: by the winning side, its
// first man's alignment and the sides' feuds; then the filing.
void tagteam2(game::Game& game);

}  // namespace matches::tag
