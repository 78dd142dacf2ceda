#pragma once
// The training camp's prospects.
#include "game/fwd.h"

namespace contracts {

// A new prospect for the training camp.
void newprospect(game::Game& game);

}  // namespace contracts
