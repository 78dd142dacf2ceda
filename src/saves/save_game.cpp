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

// Writes the folder beside the old one and swaps it in, then writes the index
// file when one is named. Until the last step has succeeded the old folder is
// kept aside, so any failure puts it back as it was and leaves no new folder.
Written writeSave(game::Game& game, const std::string& folder, const std::string* indexFile) {
    const platform::Files& files = game.files;
    const std::string fresh = freshFolder(folder), old = oldFolder(folder);
    recoverSave(files, folder);
    std::vector<std::pair<std::string, std::string>> texts;
    for (const SavedFile& f : savedFiles()) texts.emplace_back(f.name, fileText(game, f));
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
    // The index file is written whole or not at all, so a failed write leaves the old one.
    if (indexFile && (w.error = files.write(*indexFile, indexText(game, folder)))) {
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

void recoverSaves(const platform::Files& files) {
    constexpr std::string_view kTemporary = ".tmp";  // an index file's, while it is written
    for (const std::string& name : files.entries("")) {
        if (name.ends_with(kFresh) || name.ends_with(kOld))
            recoverSave(files, name.substr(0, name.size() - kOld.size()));
        else if (name.ends_with(kTemporary) && isIndexFile(name.substr(0, name.size() - kTemporary.size())))
            files.remove(name);
    }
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
