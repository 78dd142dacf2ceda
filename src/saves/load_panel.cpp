/*
 * Runs the title screen's load panel, whose state lives in the controls of `game.world`. Opening
 * it hides the title menu and fills the list of saves. Picking an entry shows its preview and
 * enables Load only when that entry can be loaded. Loading reads the entry's index file again,
 * runs recovery on the save it names, then passes that folder to `loadgame`.
 */
#include "saves/load_panel.h"

#include "game/game.h"
#include "platform/files.h"
#include "saves/index_file.h"
#include "saves/load_game.h"
#include "saves/save_game.h"
#include "state/list.h"

namespace saves {

namespace {

std::vector<ui::Control*> menu(shell::TitleScreen& t) {
    return {&t.startNewGame,   &t.openLoadPanel, &t.exitGame,   &t.changeBackground, &t.ruleAboveLoad,
            &t.ruleAboveExit, &t.ruleAboveBackground, &t.ruleAboveNewGame, &t.ruleBelowMenu};
}

std::vector<ui::Control*> panel(shell::TitleScreen& t) {
    return {&t.saveFiles, &t.savePreview, &t.loadSelected, &t.cancelLoad};
}

}  // namespace

void openloadpanel(game::Game& game) {
    auto& t = game.world;
    ui::setVisible(menu(t), false);
    t.saveFiles.items = listSaves(game);
    // An index of -1 means no entry is chosen, so Load stays disabled until `chooseload` runs.
    t.saveFiles.index = -1;
    t.savePreview.caption.clear();
    t.loadSelected.enabled = false;
    ui::setVisible(panel(t), true);
}

void chooseload(game::Game& game) {
    auto& t = game.world;
    const std::string file = t.saveFiles.item(t.saveFiles.index);
    const Entry entry = chooseEntry(game, file);
    t.savePreview.caption = entry.preview;
    t.loadSelected.enabled = entry.loadable;
}

void loadselected(game::Game& game) {
    auto& t = game.world;
    const std::string file = t.saveFiles.item(t.saveFiles.index);
    auto lines = readIndexTelling(game, file);
    // The index file is read afresh at load time, and an incomplete or refused one stops the load
    // before anything changes.
    if (!complete(lines) || !acceptIndexed(game, file, lines->front())) return;
    const std::string& name = lines->front();
    // A save may have been stopped since the entry was chosen.
    const Recovered recovered = recoverSave(game.files, name);
    if (!recovered.left.empty()) game.dialogs.inform(recovered.left);
    if (const auto told = unrecovered(game.files, name, recovered)) {
        game.dialogs.inform(*told);
        return;
    }
    // `loadgame` reads the folder named by `whichsave`, so the name is set first and restored if
    // the load fails.
    const std::string before = game.main.whichsave;
    game.main.whichsave = name;
    if (!loadgame(game)) game.main.whichsave = before;
}

void cancelload(game::Game& game) {
    auto& t = game.world;
    ui::setVisible(panel(t), false);
    ui::setVisible(menu(t), true);
}

}  // namespace saves
