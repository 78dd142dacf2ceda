#include "saves/save_game.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "game/game.h"
#include "platform/files.h"
#include "saves/format.h"
#include "saves/index_file.h"
#include "saves/save_folder.h"
#include "state/value.h"

namespace saves {

namespace {

// Siblings of a save folder while it is replaced. A save name never holds a
// colon, so no saved game can be called so.
constexpr std::string_view kFresh = ":new", kOld = ":old";  // of one length
std::string freshFolder(const std::string& folder) { return folder + std::string(kFresh); }
std::string oldFolder(const std::string& folder) { return folder + std::string(kOld); }

bool isSavedFile(const std::string& name) {
    for (const SavedFile& f : savedFiles())
        if (name == f.name) return true;
    return false;
}

// True when `names`, a folder's entries, hold a file of a saved game.
bool holdsSave(const std::vector<std::string>& names) {
    return std::any_of(names.begin(), names.end(), isSavedFile);
}

// A name for `name` that `folder` does not hold yet: "notes (2).txt" for
// "notes.txt", and so on.
std::string freeName(const platform::Files& files, const std::string& folder, const std::string& name) {
    const std::filesystem::path p(name);
    std::string free = name;
    for (int n = 2; files.exists(folder + "/" + free); ++n)
        free = p.stem().string() + " (" + state::text(n) + ")" + p.extension().string();
    return free;
}

// The last step of a replacement: files that are no part of the saved game
// move from the old folder into the new one (under a free name where the new
// one holds that name already), then the old game's files and its folder go.
// Each step is one rename or removal, so a stop anywhere leaves the rest to
// be done again.
void finishReplacing(const platform::Files& files, const std::string& folder, const std::string& old) {
    for (const std::string& name : files.entries(old))
        if (!isSavedFile(name)) files.rename(old + "/" + name, folder + "/" + freeName(files, folder, name));
    for (const SavedFile& f : savedFiles()) files.remove(old + "/" + f.name);
    files.remove(old);
}

// The index file is written into the new save folder with the game, under
// its own name marked as new, and moved out into its place after the folder
// is swapped in, so that it names the new game exactly when that is in place,
// and a first save stopped between the two still finds its game listed.
std::string stagedIndex(const std::string& indexFile) { return indexFile + std::string(kFresh); }

std::optional<std::string> indexStagedAs(const std::string& name) {
    if (!name.ends_with(kFresh)) return std::nullopt;
    std::string indexFile = name.substr(0, name.size() - kFresh.size());
    return isIndexFile(indexFile) ? std::optional(indexFile) : std::nullopt;
}

// An unfinished new folder: the saved game's files and the index file go, and
// the folder when nothing else is in it; nothing else is the save's to remove.
void removeUnfinished(const platform::Files& files, const std::string& fresh) {
    for (const std::string& name : files.entries(fresh))
        if (isSavedFile(name) || indexStagedAs(name)) files.remove(fresh + "/" + name);
    files.remove(fresh);
}

struct Written {
    std::error_code error;
    bool replacing = false;  // a saved game of that name was there before
    bool kept = true;        // after a failure, the old game (or none) is back in place
};

// Writes the folder, and the index file when one is named, beside the old
// folder and swaps it in, then moves the index file into its place. Until the
// last step has succeeded the old folder is kept aside, so a failure puts it
// back and leaves no new folder. What is put back is judged by what the disk
// holds, not by which step failed: a rename can take place and still fail to
// reach the disk.
Written writeSave(game::Game& game, const std::string& folder, const std::string* indexFile) {
    const platform::Files& files = game.files;
    const std::string fresh = freshFolder(folder), old = oldFolder(folder);
    recoverSave(files, folder);
    std::vector<std::pair<std::string, std::string>> texts;
    for (const SavedFile& f : savedFiles()) texts.emplace_back(f.name, fileText(game, f));
    if (indexFile) texts.emplace_back(stagedIndex(*indexFile), indexText(game, folder));
    Written w{files.writeFolder(fresh, texts), files.exists(folder)};
    if (w.error) return w;
    const auto undo = [&] {
        // The new game in place goes back aside, in one step, so that a stop
        // from here on still finds the old game to put back.
        if (!files.exists(fresh) && files.exists(folder) && (!w.replacing || files.exists(old)))
            files.rename(folder, fresh);
        if (w.replacing && files.exists(old) && !files.exists(folder)) files.rename(old, folder);
        files.removeFolder(fresh);
        w.kept = !files.exists(fresh) && !files.exists(old) && files.exists(folder) == w.replacing;
        return w;
    };

    if (w.replacing && (w.error = files.rename(folder, old))) return undo();
    if ((w.error = files.rename(fresh, folder))) return undo();
    if (indexFile && (w.error = files.rename(folder + "/" + stagedIndex(*indexFile), *indexFile))) return undo();
    if (w.replacing) finishReplacing(files, folder, old);
    return w;
}

}  // namespace

// Only folders that hold a saved game (or nothing) are touched, so a file or
// folder of the player's that merely ends in ":new" or ":old" is left alone.
void recoverSave(const platform::Files& files, const std::string& folder) {
    const std::string fresh = freshFolder(folder), old = oldFolder(folder);
    if (const auto names = files.entries(folder); holdsSave(names))
        for (const std::string& name : names)
            if (const auto indexFile = indexStagedAs(name)) files.rename(folder + "/" + name, *indexFile);
    if (const auto names = files.entries(old); files.isFolder(old) && (holdsSave(names) || names.empty())) {
        if (files.exists(folder))
            finishReplacing(files, folder, old);
        else
            files.rename(old, folder);  // stopped between the two renames: the old game is the one saved
    }
    // Only ever a game not yet in place, whose save the player was never told had succeeded.
    if (files.isFolder(fresh)) removeUnfinished(files, fresh);
}

void recoverSaves(const platform::Files& files) {
    std::set<std::string> folders;
    for (const std::string& name : files.entries("")) {
        if (name.ends_with(kFresh) || name.ends_with(kOld))
            folders.insert(name.substr(0, name.size() - kOld.size()));
        else if (name.find(':') == std::string::npos)
            folders.insert(name);
    }
    for (const std::string& folder : folders) recoverSave(files, folder);
}

bool writeSaveFolder(game::Game& game, const std::string& folder) { return !writeSave(game, folder, nullptr).error; }

bool savegame(game::Game& game, const std::string& indexFile) {
    const std::string& name = game.main.whichsave;
    const Written w = writeSave(game, name, &indexFile);
    if (!w.error) {
        game.dialogs.inform(kSaved);
        return true;
    }
    game.dialogs.inform(std::string(kNotSaved) + "\n" + w.error.message() + ".\n" +
                        (!w.kept      ? "The new game may have taken the place of the saved game \"" + name + "\"."
                         : w.replacing ? "Your saved game \"" + name + "\" is as it was."
                                       : "Nothing has been saved under the name \"" + name + "\"."));
    return false;
}

}  // namespace saves
