#pragma once
#include <string>

#include "game/fwd.h"

namespace saves {

inline constexpr const char* kSaved = "Save successful.";
inline constexpr const char* kNotSaved = "The game could not be saved.";

// Writes the running game into the save folder named by the current save
// name, then its index file, and tells the player how it went. The folder is
// written whole beside the old one and swapped in only when every file is
// written; the old folder is kept aside until the index file is written too,
// so a failed save leaves the old folder and index file as they were and no
// new folder. No store changes.
bool savegame(game::Game& game, const std::string& indexFile);

// Writes the save folder alone; false when any file could not be written.
bool writeSaveFolder(game::Game& game, const std::string& folder);

}  // namespace saves
