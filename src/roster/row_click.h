#pragma once
#include <string>

#include "game/fwd.h"

namespace roster {

// A click on the name of visible row k (1 to 10): opens the wrestler's profile
// or picks him, by the booking mode.
void wrestlerclick(game::Game& game, int k);

// The profile's title line for the ring name in `currentbelt`; also refreshes
// the champions screen's heading and belt captions.
void checkforcurrentbelt(game::Game& game);

// The profile's word for a morale value.
std::string moraleword(const std::string& morale);

}  // namespace roster
