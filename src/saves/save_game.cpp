#include "saves/save_game.h"

#include <filesystem>

#include "game/game.h"
#include "platform/files.h"
#include "saves/format.h"
#include "saves/index_file.h"
#include "saves/save_folder.h"

namespace saves {

namespace {

// Siblings of a save folder while it is replaced. A save name never holds a
// colon, so no saved game can be called so.
std::string freshFolder(const std::string& folder) { return folder + ":new"; }
std::string oldFolder(const std::string& folder) { return folder + ":old"; }

// Files that are no part of the saved game stay in its folder.
void carryOver(const platform::Files& files, const std::string& from, const std::string& to) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (fs::directory_iterator it(files.path(from), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code moved;
        fs::rename(it->path(), files.path(to) / it->path().filename(), moved);
    }
}

// Writes the folder beside the old one and swaps it in, then writes the index
// file when one is named. Until the last step has succeeded the old folder is
// kept aside, so any failure puts it back as it was and leaves no new folder.
bool writeSave(game::Game& game, const std::string& folder, const std::string* indexFile) {
    const platform::Files& files = game.files;
    const std::string fresh = freshFolder(folder), old = oldFolder(folder);
    files.removeFolder(fresh);  // left by a save that was cut short
    if (!files.makeFolder(fresh)) return false;
    for (const SavedFile& f : savedFiles()) {
        if (!files.write(fresh + "/" + f.name, fileText(game, f))) {
            files.removeFolder(fresh);
            return false;
        }
    }

    const bool replacing = files.exists(folder);
    if (replacing) {
        files.removeFolder(old);
        if (!files.rename(folder, old)) {
            files.removeFolder(fresh);
            return false;
        }
    }
    const bool swapped = files.rename(fresh, folder);
    // The index file is written whole or not at all, so a failed write leaves the old one.
    if (!swapped || (indexFile && !files.write(*indexFile, indexText(game, folder)))) {
        files.removeFolder(swapped ? folder : fresh);
        if (replacing) files.rename(old, folder);
        return false;
    }
    if (replacing) {
        for (const SavedFile& f : savedFiles()) files.remove(old + "/" + f.name);
        carryOver(files, old, folder);
        files.remove(old);
    }
    return true;
}

}  // namespace

bool writeSaveFolder(game::Game& game, const std::string& folder) { return writeSave(game, folder, nullptr); }

bool savegame(game::Game& game, const std::string& indexFile) {
    const bool saved = writeSave(game, game.main.whichsave, &indexFile);
    game.dialogs.inform(saved ? kSaved : kNotSaved);
    return saved;
}

}  // namespace saves
