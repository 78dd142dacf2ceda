#include "shell/title_screen.h"

#include "game/game.h"
#include "saves/load_panel.h"
#include "shell/new_game.h"
#include "shell/startup.h"

namespace shell {

TitleScreen::TitleScreen(game::Game& game) : ui::Screen(game.desktop, "Form1") {
    // The frame holds the picture across its top and the menu under it; the
    // load panel lies over the menu, below the picture, which stays whole. An
    // entry spans the rules, so that its centred text has room at any font
    // size, and ends well above the rule under it.
    constexpr int kMenuLeft = 1320, kMenuWidth = 9360, kEntryHeight = 300;
    ui::placeTwips({
        {frame, kMenuLeft, 1335, kMenuWidth, 5925},
        {titlePicture, 1365, 1380, 9270, 2400},
        {startNewGame, kMenuLeft + 240, 4080, kMenuWidth - 480, kEntryHeight},
        {openLoadPanel, kMenuLeft + 240, 4680, kMenuWidth - 480, kEntryHeight},
        {exitGame, kMenuLeft + 240, 5280, kMenuWidth - 480, kEntryHeight},
        {changeBackground, kMenuLeft + 240, 5880, kMenuWidth - 480, kEntryHeight},
        {saveFiles, 3000, 3900, 6015, 1500},
        {savePreview, 3000, 5490, 6015, 900},
        {loadSelected, 3720, 6540, 1395, 540},
        {cancelLoad, 6600, 6540, 1395, 540},
    });
    frame.borderWidth = 3;
    int top = 3960;
    for (ui::Line* rule : {&ruleAboveNewGame, &ruleAboveLoad, &ruleAboveExit, &ruleAboveBackground, &ruleBelowMenu}) {
        rule->betweenTwips(kMenuLeft, top, kMenuLeft + kMenuWidth, top);
        rule->width = 2;
        top += 600;
    }
    for (ui::Label* entry : {&startNewGame, &openLoadPanel, &exitGame, &changeBackground})
        ui::style::heading(*entry, ui::style::points::caption);

    saveFiles.pattern = "*sav";
    saveFiles.font.points = ui::style::points::entry;
    savePreview.font.points = ui::style::points::body;
    savePreview.font.bold = true;
    savePreview.foreColour = ui::colour::black;
    savePreview.backColour = ui::colour::white;
    savePreview.transparent = false;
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
