#include "saves/save_panel.h"

#include "game/game.h"
#include "platform/files.h"
#include "saves/index_file.h"
#include "saves/save_game.h"

namespace saves {

namespace {

constexpr const char* kClosed = "Save Game";
constexpr const char* kOpen = "Cancel Save";
constexpr const char* kErased = "All data in this save slot has now been erased.";

void showPanel(shell::MainScreen& m, bool visible) {
    ui::setVisible({&m.saveFiles, &m.saveSelected, &m.newSave, &m.deleteSave, &m.savePreview}, visible);
}

void closePanel(game::Game& game) {
    showPanel(game.main, false);
    game.main.toggleSavePanel.caption = kClosed;
}

std::string selectedFile(game::Game& game) { return game.main.saveFiles.item(game.main.saveFiles.index); }

constexpr const char* kNothingRemoved = "Nothing has been removed.";

// What a Delete says once the entry `indexFile` went, where the folder `name`
// it names cannot be looked at, for `why`: nothing in it is told as gone.
std::string folderNotSeenText(const std::string& indexFile, const std::string& name, std::error_code why) {
    return "The entry " + inQuotes(indexFile) + " is deleted, but its folder " + inQuotes(name) +
           " cannot be looked at: " + why.message() + ".\nWhatever is left of the saved game lies there.";
}

// Removes the index file `indexFile`, the first step of every Delete; false,
// and a box says why, where it stays.
bool removeEntry(game::Game& game, const std::string& indexFile) {
    const std::error_code e = game.files.remove(indexFile);
    if (e)
        game.dialogs.inform("The saved game " + inQuotes(indexFile) + " could not be deleted: " + e.message() +
                            ".\nNothing has been removed: the saved game is kept as it was, and still listed.");
    return !e;
}

// Deletes the saved game `name` listed by `indexFile`, the index file first,
// so that a save whose entry stays is whole, and tells only what went.
void erase(game::Game& game, const std::string& indexFile, const std::string& name) {
    const platform::Files& files = game.files;
    if (!removeEntry(game, indexFile)) return;
    const std::error_code removed = removeOwnFiles(files, name, name);
    if (!removed) {
        game.dialogs.inform(kErased);
        return;
    }
    const Standing left = whatStands(files, name, name);
    if (left.failed) {
        game.dialogs.inform(folderNotSeenText(indexFile, name, left.failed));
        return;
    }
    if (!left.own.empty()) {
        std::string names;
        for (const std::string& f : left.own) names += (names.empty() ? "" : ", ") + f;
        game.dialogs.inform("The entry " + inQuotes(indexFile) + " is deleted, but not all of its saved game " +
                            "could be erased: " + removed.message() + ".\nThese of its files stay in the folder " +
                            inQuotes(name) + ": " + names + ".");
        return;
    }
    game.dialogs.inform(kErased);
    if (left.others)
        game.dialogs.inform("The folder " + inQuotes(name) + " holds other files and has been kept.");
    else
        game.dialogs.inform("The folder " + inQuotes(name) + " could not be removed: " + removed.message() + ".");
}

// Deletes the entry `indexFile`, whose line 1 names as its folder what is no
// save's (`refused` says what): only the entry goes, and the box says what is
// left as it is.
void eraseEntryOnly(game::Game& game, const std::string& indexFile, const std::string& name, const Refusal& refused) {
    if (!removeEntry(game, indexFile)) return;
    if (refused.why == Refusal::Why::cannotBeLookedAt)
        game.dialogs.inform(folderNotSeenText(indexFile, name, refused.looked));
    else
        game.dialogs.inform("The entry " + inQuotes(indexFile) + " is deleted. " + inQuotes(name) +
                            ", which it named as its folder, is " + refused.what() + ", and is left as it is.");
}

// Deletes the entry `indexFile`, which names no folder the game can trust
// (`why` says why not): only the entry goes, for a name read from a spoiled
// entry could lead anywhere, even out of the working folder.
void eraseUntrusted(game::Game& game, const std::string& indexFile, const std::string& why) {
    if (!removeEntry(game, indexFile)) return;
    game.dialogs.inform("The entry " + inQuotes(indexFile) +
                        " is deleted. No saved game folder has been touched, as it names none the game can trust:\n" +
                        why);
}

// Deletes the entry `indexFile` once "Delete" is confirmed. Where it is
// refused before anything goes, the box says that nothing was removed.
void deleteEntry(game::Game& game, const std::string& indexFile) {
    std::error_code why;
    const auto lines = readIndex(game, indexFile, &why);
    if (!lines) {
        // Only a file goes: what else stands under the name is the player's,
        // and an empty folder of his would go too.
        if (cannotBeRead(why) && game.files.kind(indexFile) == platform::Files::Kind::file)
            eraseUntrusted(game, indexFile, unreadableIndex(indexFile, why));
        else if (const std::string told = unreadableIndex(indexFile, why); !told.empty())
            game.dialogs.inform(told + "\n" + kNothingRemoved);
        return;
    }
    if (!complete(lines)) {
        eraseUntrusted(game, indexFile, shortIndexText(indexFile, *lines));
        return;
    }
    const std::string& name = lines->front();
    const auto refused = refusal(game.files, name);
    if (!refused) {
        game.main.whichsave = name;
        erase(game, indexFile, name);
    } else if (refused->standsInTheWay()) {
        eraseEntryOnly(game, indexFile, name, *refused);
    } else {
        eraseUntrusted(game, indexFile, refusalText(name, *refused));
    }
}

}  // namespace

void togglesavepanel(game::Game& game) {
    auto& m = game.main;
    if (m.toggleSavePanel.caption != kClosed) {
        closePanel(game);
        return;
    }
    m.saveFiles.items = listSaves(game);
    m.saveFiles.index = -1;
    m.saveSelected.enabled = m.deleteSave.enabled = false;
    m.savePreview.caption.clear();
    m.newSave.enabled = true;
    showPanel(m, true);
    m.toggleSavePanel.caption = kOpen;
}

void choosesave(game::Game& game) {
    auto& m = game.main;
    const std::string file = selectedFile(game);
    const Entry entry = chooseEntry(game, file);
    if (entry.lines && !entry.lines->empty()) m.whichsave = entry.lines->front();
    m.savePreview.caption = entry.preview;
    m.saveSelected.enabled = complete(entry.lines);
    m.deleteSave.enabled = entry.deletable;
}

void saveselected(game::Game& game) {
    game.main.toggleSavePanel.caption = kClosed;
    if (acceptIndexed(game, selectedFile(game), game.main.whichsave)) savegame(game, selectedFile(game));
    closePanel(game);
}

void newsave(game::Game& game) {
    const std::string name = game.dialogs.input("Please enter a name for this save.", platform::kTitle, "");
    bool taken = false;
    if (name.empty() || !acceptNewName(game, name, taken)) return;
    if (taken && !game.dialogs.confirm("A saved game with this name already exists. Replace it?")) return;
    game.main.whichsave = name;
    game.main.toggleSavePanel.caption = kClosed;
    savegame(game, name + kIndexExtension);
    closePanel(game);
}

void deletesave(game::Game& game) {
    auto& m = game.main;
    m.toggleSavePanel.caption = kClosed;
    // An entry whose line 1 is empty can be deleted too: the entry is read again, not the name.
    if (m.saveFiles.index >= 0) {
        const std::string file = selectedFile(game);
        if (game.dialogs.confirm("Are you sure you want to delete the saved game '" + file + "'?"))
            deleteEntry(game, file);
    }
    closePanel(game);
}

}  // namespace saves
