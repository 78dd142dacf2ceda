#include "saves/save_game.h"

#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "game/game.h"
#include "platform/files.h"
#include "saves/format.h"
#include "saves/index_file.h"
#include "saves/save_folder.h"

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

// The last step of a replacement: files that are no part of the saved game
// move from the old folder into the new one, then the old game's files and
// its folder go. Each step is one rename or removal, so a stop anywhere leaves
// the rest to be done again. A file of the player's whose name the new folder
// already holds stays in the old folder, and so does the folder.
void finishReplacing(const platform::Files& files, const std::string& folder, const std::string& old) {
    for (const std::string& name : files.entries(old))
        if (!isSavedFile(name) && !files.exists(folder + "/" + name))
            files.rename(old + "/" + name, folder + "/" + name);
    for (const SavedFile& f : savedFiles()) files.remove(old + "/" + f.name);
    files.remove(old);
}

struct Written {
    std::error_code error;
    bool replacing = false;  // a saved game of that name was there before
};

// Puts right what a save stopped midway left of the save folder `folder`: the
// old game goes back in place when it had been moved aside, the player's own
// files move into the new one when it was already in place, and an unfinished
// new folder goes.
void recoverSave(const platform::Files& files, const std::string& folder) {
    const std::string fresh = freshFolder(folder), old = oldFolder(folder);
    if (files.exists(old)) {
        if (files.exists(folder))
            finishReplacing(files, folder, old);
        else
            files.rename(old, folder);  // stopped between the two renames: the old game is the one saved
    }
    // Only ever a game not yet in place, whose save the player was never told had succeeded.
    if (files.exists(fresh)) files.removeFolder(fresh);
}

// The index file is written into the new save folder with the game, under
// its own name marked as new, and moved out into its place after the folder
// is swapped in, so that it names the new game exactly when that is in place,
// and a first save stopped between the two still finds its game listed.
std::string stagedIndex(const std::string& indexFile) { return indexFile + std::string(kFresh); }

// Moves out of a save folder in place the index file a stopped save left in it.
void moveIndexOut(const platform::Files& files, const std::string& folder) {
    for (const std::string& name : files.entries(folder))
        if (name.ends_with(kFresh)) {
            const std::string indexFile = name.substr(0, name.size() - kFresh.size());
            if (isIndexFile(indexFile)) files.rename(folder + "/" + name, indexFile);
        }
}

// Writes the folder, and the index file when one is named, beside the old
// folder and swaps it in, then moves the index file into its place. Until the
// last step has succeeded the old folder is kept aside, so any failure puts it
// back as it was and leaves no new folder.
Written writeSave(game::Game& game, const std::string& folder, const std::string* indexFile) {
    const platform::Files& files = game.files;
    const std::string fresh = freshFolder(folder), old = oldFolder(folder);
    recoverSaves(files);
    std::vector<std::pair<std::string, std::string>> texts;
    for (const SavedFile& f : savedFiles()) texts.emplace_back(f.name, fileText(game, f));
    if (indexFile) texts.emplace_back(stagedIndex(*indexFile), indexText(game, folder));
    Written w{files.writeFolder(fresh, texts), files.exists(folder)};
    if (w.error) return w;

    if (w.replacing && (w.error = files.rename(folder, old))) {
        files.removeFolder(fresh);
        return w;
    }
    if ((w.error = files.rename(fresh, folder))) {
        files.removeFolder(fresh);
        if (w.replacing) files.rename(old, folder);
        return w;
    }
    if (indexFile && (w.error = files.rename(folder + "/" + stagedIndex(*indexFile), *indexFile))) {
        // Aside in one step first, so that a stop from here on still finds the old game to put back.
        files.rename(folder, fresh);
        if (w.replacing) files.rename(old, folder);
        files.removeFolder(fresh);
        return w;
    }
    if (w.replacing) finishReplacing(files, folder, old);
    return w;
}

}  // namespace

void recoverSaves(const platform::Files& files) {
    const std::vector<std::string> names = files.entries("");
    // A save folder in place whose index file never got out: the game in it
    // is the one saved. Then every folder set aside or left unfinished.
    for (const std::string& name : names)
        if (name.find(':') == std::string::npos) moveIndexOut(files, name);
    for (const std::string& name : names)
        if (name.ends_with(kFresh) || name.ends_with(kOld)) recoverSave(files, name.substr(0, name.size() - kOld.size()));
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
                        (w.replacing ? "Your saved game \"" + name + "\" is as it was."
                                     : "Nothing has been saved under the name \"" + name + "\"."));
    return false;
}

}  // namespace saves
