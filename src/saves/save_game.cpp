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

}  // namespace

bool writeSaveFolder(game::Game& game, const std::string& folder) {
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
    if (!files.rename(fresh, folder)) {
        if (replacing) files.rename(old, folder);
        files.removeFolder(fresh);
        return false;
    }
    if (replacing) {
        for (const SavedFile& f : savedFiles()) files.remove(old + "/" + f.name);
        carryOver(files, old, folder);
        files.remove(old);
    }
    return true;
}

bool savegame(game::Game& game, const std::string& indexFile) {
    const std::string& name = game.main.whichsave;
    const bool saved = writeSaveFolder(game, name) && game.files.write(indexFile, indexText(game, name));
    game.dialogs.inform(saved ? kSaved : kNotSaved);
    return saved;
}

}  // namespace saves
