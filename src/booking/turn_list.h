#pragma once
// The list of recent face and heel turns.
#include "game/fwd.h"

namespace booking {

// Every turn one day older; turns older than 150 days leave the list.
void updateturnslists(game::Game& game);

}  // namespace booking
