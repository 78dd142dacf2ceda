#include "shownight/results_screen.h"

#include <stdexcept>
#include <string>

#include "game/game.h"
#include "shownight/playback.h"
#include "state/value.h"

namespace shownight {

ResultsScreen::ResultsScreen(game::Game& game) : ui::Screen(game.desktop, "Form19") {
    // The rows of matches 1 to 7 stand where the line-up screen shows them.
    ui::style::heading(heading);
    heading.placeTwips(ui::grid::left, 150, ui::grid::width, ui::grid::rowHeight);
    for (int n = 1; n <= kRows; ++n) {
        Row r = row(n);
        r.matchtype.placeTwips(ui::grid::left, 840 + 945 * (n - 1), ui::grid::width, 330);
        r.matchtype.font.points = ui::style::points::small;
        r.match.placeTwips(ui::grid::left, 1155 + 945 * (n - 1), ui::grid::width, 435);
        r.match.font.points = ui::style::points::body;
    }
    for (ui::Label* l : {&matchtype6, &match6, &matchtype7, &match7}) l->visible = false;
    ok.placeTwips(ui::grid::centred(ui::grid::columnWidth(3)), ui::grid::closeTop, ui::grid::columnWidth(3),
                  ui::grid::rowHeight);
    ui::style::menuEntry(ok, ui::style::points::button);
    ok.onClick = [&game] { closeresults(game); };
}

ResultsScreen::Row ResultsScreen::row(int n) {
    switch (n) {
        case 1: return {match1, matchtype1};
        case 2: return {match2, matchtype2};
        case 3: return {match3, matchtype3};
        case 4: return {match4, matchtype4};
        case 5: return {match5, matchtype5};
        case 6: return {match6, matchtype6};
        case 7: return {match7, matchtype7};
    }
    throw std::out_of_range("results row " + state::text(n));
}

}  // namespace shownight
