/*
 * Builds the results screen: its heading, seven match rows in small and body type, and an OK
 * button that hands control to closeresults.
 */
#include "shownight/results_screen.h"

#include "game/game.h"
#include "shownight/playback.h"

namespace shownight {

ResultsScreen::ResultsScreen(game::Game& game) : ui::Screen(game.desktop, "Form19") {
    ui::style::heading(heading);
    heading.placeTwips(ui::grid::left, 150, ui::grid::width, ui::grid::rowHeight);
    for (int n = 1; n <= kRows; ++n) {
        row(n).matchtype.font.points = ui::style::points::small;
        row(n).match.font.points = ui::style::points::body;
    }
    ok.placeTwips(ui::grid::centred(ui::grid::columnWidth(3)), ui::grid::closeTop, ui::grid::columnWidth(3),
                  ui::grid::rowHeight);
    ui::style::menuEntry(ok, ui::style::points::button);
    // OK runs closeresults, which clears tonight's segments and hides this screen.
    ok.onClick = [&game] { closeresults(game); };
}

}  // namespace shownight
