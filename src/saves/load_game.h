#pragma once
#include <string>
#include <string_view>

#include "game/fwd.h"

namespace saves {

inline constexpr const char* kDamaged = "This saved game is damaged and cannot be loaded.";
inline constexpr const char* kNotLoaded = "This saved game cannot be loaded.";

// The stores loading looks up in the format by their names, to check them
// before any store changes: the date, the settings and the promotion code, and
// the two big promotions' source rosters. Only a name listed here compiles as
// a look-up, and a test finds each of them in the format.
inline constexpr std::string_view kStoresLoadingReads[] = {"main.day",   "main.number",      "main.month",
                                                           "main.year",  "world.info",       "world.federation",
                                                           "world.wcw",  "world.wwf"};

// Reads the save folder named by the current save name into every store and
// opens the main screen. Every file is read and checked before any store
// changes: a missing or damaged file gets a message box naming it, and the
// game stays exactly as it was.
bool loadgame(game::Game& game);

}  // namespace saves
