#pragma once
#include "game/fwd.h"

namespace titles {

// Resets the roster screen's visible rows to the normal colour and gives the
// champion colour to every row showing a singles champion or a tag champion.
void showchampions(game::Game& game);

}  // namespace titles
