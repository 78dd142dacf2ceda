#pragma once
// The tournament played back on the bracket, one line per Space.
#include "game/fwd.h"

namespace ui { enum class Key; }

namespace events {

// The bracket's key: Space shows the next line and reveals a winner on his
// cue; past the last line it ends the night on the main screen.
void bracketkey(game::Game& game, ui::Key key);

}  // namespace events
