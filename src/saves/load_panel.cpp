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
    recoverSaves(game);
    t.saveFiles.items = listIndexFiles(game);
    t.saveFiles.index = -1;
    t.savePreview.caption.clear();
    t.loadSelected.enabled = false;
    ui::setVisible(panel(t), true);
}

void chooseload(game::Game& game) {
    auto& t = game.world;
    const std::string file = t.saveFiles.item(t.saveFiles.index);
    std::error_code why;
    auto lines = readIndex(game, file, &why);
    t.savePreview.caption = previewOf(file, lines, why);
    t.loadSelected.enabled = complete(lines);
}

void loadselected(game::Game& game) {
    auto& t = game.world;
    const std::string file = t.saveFiles.item(t.saveFiles.index);
    auto lines = readIndexTelling(game, file);
    if (!complete(lines) || !acceptIndexed(game, file, lines->front())) return;
    const std::string& name = lines->front();
    const Recovered recovered = recoverSave(game.files, name);  // a save stopped since the list was read
    if (!recovered.left.empty()) game.dialogs.inform(recovered.left);
    if (!game.files.exists(name) && game.files.isFolder(oldFolder(name))) {
        game.dialogs.inform(setAsideText(name, recovered.failed));
        return;
    }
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
