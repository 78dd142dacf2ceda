#pragma once
#include <string>

#include "game/fwd.h"

namespace saves {

inline constexpr const char* kDamaged = "This saved game is damaged and cannot be loaded.";
inline constexpr const char* kNotLoaded = "This saved game cannot be loaded.";

// Reads the save folder named by the current save name into every store and
// opens the main screen. Every file is read and checked before any store
// changes: a missing or damaged file gets a message box naming it, and the
// game stays exactly as it was.
bool loadgame(game::Game& game);

}  // namespace saves
