#pragma once
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "game/fwd.h"

namespace platform { class Files; }

namespace saves {

inline constexpr const char* kSaved = "Save successful.";
inline constexpr const char* kNotSaved = "The game could not be saved.";

// Writes the running game into the save folder named by the current save
// name, and its index file, as the table at the top of save_game.cpp has it,
// and tells the player how it went: a failure in the system's words, and what
// the disk then holds. No store changes.
bool savegame(game::Game& game, const std::string& indexFile);

// Saves the running game into the folder `folder` as a save does, but writes
// no index file, so no panel lists it; false when it saved nothing.
bool saveUnlisted(game::Game& game, const std::string& folder);

// Puts right what a stopped or failed save left of the save folder `folder`,
// by the rows of the table at the top of save_game.cpp. Nothing the player
// was told had been saved is removed, and no file of his in the save folder;
// what stands under the working names is taken as a save's. Where the disk
// cannot be looked at, it does nothing more.
struct Recovered {
    // The first look or step that failed, if any.
    std::error_code failed;
    // What the old folder of a replacing save held that could not be cleared,
    // and where it now lies, as a box tells it; empty where nothing was left.
    std::string left;
    // Why recovery stopped short of a row's end, so that what the index file
    // previews may not be the game that loads, as "\"A/x\" cannot be read:
    // <reason>". Empty where recovery finished, or only the clearing of the
    // old folder failed.
    std::string stoppedShort;
    // Whether what stopped recovery short shows a stopped save on the disk;
    // where not, it is a look that failed on a save that may be whole.
    bool stoppedSave = false;
};
Recovered recoverSave(const platform::Files& files, const std::string& folder);
// Returns what the panels say of the saved game `name` after its recovery,
// when it cannot be previewed or loaded: the old game waits in its old
// folder, or recovery stopped short, on a stopped save or, where none was
// seen, on a look that failed. `told` is where it is said: in a box, whole,
// or in the entry's preview, in brief.
enum class Told { inBox, inPreview };
std::optional<std::string> unrecovered(const platform::Files& files, const std::string& name,
                                       const Recovered& recovered, Told told = Told::inBox);
// The same for every save folder of the working folder, as a panel opens: a
// box tells of each old folder set aside.
struct SavesRecovered {
    // Why the working folder could not be listed, when it could not: then no
    // folder was put right.
    std::error_code listingFailed;
    // Each folder whose recovery stopped short, with what a box says of it: a
    // save there may not have its index file in place, and so no entry.
    std::vector<std::pair<std::string, std::string>> stoppedShort;
};
SavesRecovered recoverSaves(game::Game& game);

// Returns where a save replacing the saved game `folder` sets the old one aside
// while the new one takes its place (A:old in the table at the top of
// save_game.cpp), and where a stop can leave it until recovery puts it back.
std::string oldFolder(const std::string& folder);

// Returns what the panels say of the saved game `name` that waits in its old
// folder and cannot be put back, `why` the system's reason.
std::string setAsideText(const std::string& name, std::error_code why);

// Returns `name` in double quotes, as the boxes name files and folders.
std::string inQuotes(const std::string& name);

// Removes the save's own files from the folder `folder` (the saved files, and
// an index file staged there for the save `save`), then the folder when
// nothing else is left in it, for what else it holds is the player's. When
// the folder is left, why: the first removal that failed, or the folder's own.
std::error_code removeOwnFiles(const platform::Files& files, const std::string& folder, const std::string& save);

// What stands in the folder `folder`, as the disk has it: the save `save`'s
// own files, and whether anything else does.
struct Standing {
    std::vector<std::string> own;
    bool others = false;
    std::error_code failed;  // a look that failed: what stands is not known
};
Standing whatStands(const platform::Files& files, const std::string& folder, const std::string& save);

}  // namespace saves
