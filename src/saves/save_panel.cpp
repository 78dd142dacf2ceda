#include "saves/save_panel.h"

#include "game/game.h"
#include "platform/files.h"
#include "saves/index_file.h"
#include "saves/save_game.h"

namespace saves {

namespace {

constexpr const char* kClosed = "Save Game";
constexpr const char* kOpen = "Cancel Save";

void showPanel(shell::MainScreen& m, bool visible) {
    ui::setVisible({&m.saveFiles, &m.saveSelected, &m.newSave, &m.deleteSave, &m.savePreview}, visible);
}

void closePanel(game::Game& game) {
    showPanel(game.main, false);
    game.main.toggleSavePanel.caption = kClosed;
}

std::string selectedFile(game::Game& game) { return game.main.saveFiles.item(game.main.saveFiles.index); }

}  // namespace

void togglesavepanel(game::Game& game) {
    auto& m = game.main;
    if (m.toggleSavePanel.caption != kClosed) {
        closePanel(game);
        return;
    }
    recoverSaves(game);
    m.saveFiles.items = listIndexFiles(game);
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
    std::error_code why;
    auto lines = readIndex(game, file, &why);
    if (lines && !lines->empty()) m.whichsave = lines->front();
    m.savePreview.caption = previewOf(file, lines, why);
    m.saveSelected.enabled = m.deleteSave.enabled = complete(lines);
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
        const platform::Files& files = game.files;
        files.remove(file);
        removeOwnFiles(files, m.whichsave, m.whichsave);
        game.dialogs.inform("All data in this save slot has now been erased.");
        if (files.exists(m.whichsave))
            game.dialogs.inform("The folder \"" + m.whichsave + "\" holds other files and has been kept.");
    }
    closePanel(game);
}

}  // namespace saves
