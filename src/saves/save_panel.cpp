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

// Deletes the saved game `name` listed by `indexFile`, the index file first,
// so that a save whose entry stays is whole, and tells only what went.
void erase(game::Game& game, const std::string& indexFile, const std::string& name) {
    const platform::Files& files = game.files;
    if (const std::error_code e = files.remove(indexFile)) {
        game.dialogs.inform("The saved game " + inQuotes(indexFile) + " could not be deleted: " + e.message() +
                            ".\nNothing has been removed: the saved game is kept as it was, and still listed.");
        return;
    }
    const std::error_code removed = removeOwnFiles(files, name, name);
    if (!removed) {
        game.dialogs.inform(kErased);
        return;
    }
    const Standing left = whatStands(files, name, name);
    if (left.failed) {
        game.dialogs.inform("The entry " + inQuotes(indexFile) + " is deleted, but its folder " + inQuotes(name) +
                            " cannot be looked at: " + left.failed.message() +
                            ".\nWhatever is left of the saved game lies there.");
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
    m.saveSelected.enabled = m.deleteSave.enabled = complete(entry.lines);
}

void saveselected(game::Game& game) {
    game.main.toggleSavePanel.caption = kClosed;
    if (acceptIndexed(game, selectedFile(game), game.main.whichsave)) savegame(game, selectedFile(game));
    closePanel(game);
}

void newsave(game::Game& game) {
    const std::string name = game.dialogs.input("Please enter a name for this save.", platform::kTitle, "");
    if (name.empty() || !acceptName(game, name)) return;
    const platform::Files& files = game.files;
    if ((files.exists(name + kIndexExtension) || files.exists(name)) &&
        !game.dialogs.confirm("A saved game with this name already exists. Replace it?"))
        return;
    game.main.whichsave = name;
    game.main.toggleSavePanel.caption = kClosed;
    savegame(game, name + kIndexExtension);
    closePanel(game);
}

void deletesave(game::Game& game) {
    auto& m = game.main;
    m.toggleSavePanel.caption = kClosed;
    const std::string file = selectedFile(game);
    if (m.saveFiles.index < 0 || m.whichsave.empty() ||
        !game.dialogs.confirm("Are you sure you want to delete the saved game '" + file + "'?")) {
        closePanel(game);
        return;
    }
    auto lines = readIndexTelling(game, file);
    if (complete(lines) && acceptIndexed(game, file, lines->front())) {
        m.whichsave = lines->front();
        erase(game, file, m.whichsave);
    }
    closePanel(game);
}

}  // namespace saves
