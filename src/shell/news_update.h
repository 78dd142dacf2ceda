#pragma once
#include "game/fwd.h"

namespace shell {

// Opens the news screen on the oldest queued sentence; with nothing queued
// the main screen stays.
void newsupdate(game::Game& game);

}  // namespace shell
