#pragma once
#include "game/fwd.h"

namespace titles {

// After a clean win: appends the title line of the match on the line to the
// match report ("<W> retains the title!", a new champion, the tag titles'
// lines) and records a change of hands in the working champions, the title
// history and the reign records; a new world champion also moves the title's
// prestige. Reads the title on the line, the winner code and the match card;
// a match for no title changes nothing. Call it once per match.
void titlecheck(game::Game& game);

}  // namespace titles
