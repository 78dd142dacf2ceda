#include "shell/title_screen.h"

#include "game/game.h"
#include "saves/load_panel.h"
#include "shell/new_game.h"
#include "shell/startup.h"

namespace shell {

TitleScreen::TitleScreen(game::Game& game) : ui::Screen(game.desktop, "Form1") {
    // A white frame round the picture and the menu column.
    constexpr int left = 162, top = 119, width = 700;
    frame.place(left, top, width, 530);
    frame.borderWidth = 3;
    titlePicture.place(left + 3, top + 3, width - 6, 200);

    ui::Line* rules[] = {&ruleAboveNewGame, &ruleAboveLoad, &ruleAboveExit, &ruleAboveBackground, &ruleBelowMenu};
    ui::Label* entries[] = {&startNewGame, &openLoadPanel, &exitGame, &changeBackground};
    int y = top + 222;
    for (int i = 0; i < 5; ++i) {
        rules[i]->between(left, y, left + width, y);
        rules[i]->width = 2;
        if (i == 4) break;
        ui::Label& e = *entries[i];
        ui::style::heading(e, ui::style::points::caption);
        e.place(left, y + 22, width, 34);
        y += 72;
    }

    // The load panel, over the lower half of the menu.
    saveFiles.placeTwips(3000, 3240, 6015, 1980);
    saveFiles.pattern = "*sav";
    savePreview.placeTwips(3000, 5400, 6015, 975);
    savePreview.font.points = ui::style::points::body;
    savePreview.font.bold = true;
    savePreview.foreColour = ui::colour::black;
    savePreview.backColour = ui::colour::white;
    savePreview.transparent = false;
    loadSelected.placeTwips(3720, 6480, 1395, 540);
    cancelLoad.placeTwips(6600, 6480, 1395, 540);
    for (ui::Label* l : {&loadSelected, &cancelLoad}) {
        ui::style::heading(*l, ui::style::points::entry);
        l->border = true;
    }
    ui::setVisible({&saveFiles, &savePreview, &loadSelected, &cancelLoad}, false);

    startNewGame.onClick = [&game] { startnewgame(game); };
    openLoadPanel.onClick = [&game] { saves::openloadpanel(game); };
    exitGame.onClick = [&game] { exitFromTitle(game); };
    changeBackground.onClick = [&game] { shell::changeBackground(game); };
    saveFiles.onClick = [&game] { saves::chooseload(game); };
    loadSelected.onClick = [&game] { saves::loadselected(game); };
    cancelLoad.onClick = [&game] { saves::cancelload(game); };
}

}  // namespace shell
