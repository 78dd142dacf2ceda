#pragma once
// The head-to-head Monday ratings and the player's records, filed every Tuesday.
#include <string>

#include "game/fwd.h"

namespace business {

// Tuesday: files the last Monday show's ratings and the player's records.
void putonratingsinfo(game::Game& game);

// The TV screen's longest-lead line, rebuilt from the stored lead ("1 week", "4 weeks").
void showlongestlead(game::Game& game);

// The player's own last Monday rating: the record of his promotion profile.
// Null under an unknown profile.
const std::string* playersmondayrating(const game::Game& game);

}  // namespace business
