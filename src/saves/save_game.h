#pragma once
#include <string>

#include "game/fwd.h"

namespace platform { class Files; }

namespace saves {

inline constexpr const char* kSaved = "Save successful.";
inline constexpr const char* kNotSaved = "The game could not be saved.";

// Writes the running game into the save folder named by the current save
// name, then its index file, and tells the player how it went: a failure in
// the system's words, and what was kept. The folder is written whole and
// flushed to the disk beside the old one, and swapped in only then; the old
// folder is kept aside until the index file is written too, so a failed save
// leaves the old folder and index file as they were and no new folder. No
// store changes.
bool savegame(game::Game& game, const std::string& indexFile);

// Writes the save folder alone; false when any file could not be written.
bool writeSaveFolder(game::Game& game, const std::string& folder);

// Puts right what a save stopped midway (a kill, a power cut) left of the save
// folder `folder`, or of every save folder of the working folder: the old game
// goes back in place when it had been moved aside, the player's own files move
// into the new one when it was already in place, an unfinished new folder goes
// with the index file written into it, and a folder in place still holding its
// index file moves it out into its place. Nothing the player was told had been
// saved is ever removed.
void recoverSave(const platform::Files& files, const std::string& folder);
void recoverSaves(const platform::Files& files);

}  // namespace saves
