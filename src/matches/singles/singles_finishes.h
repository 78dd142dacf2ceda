#pragma once
// The finishes of a singles match without stipulation.
#include "game/fwd.h"

namespace matches::singles {

// After the singles front: the finish by the winner code ("1", "2", or "b"
// for a no contest), the result line, and the filing.
void singlematchendings(game::Game& game);

// The finishes of a win by card slot 2.
void singlematchendings2(game::Game& game);

}  // namespace matches::singles
