#include "shownight/results_screen.h"

#include <stdexcept>
#include <string>

#include "game/game.h"
#include "shownight/playback.h"
#include "state/value.h"

namespace shownight {

ResultsScreen::ResultsScreen(game::Game& game) : ui::Screen(game.desktop, "Form19") {
    ui::style::heading(heading);
    heading.place(312, 20, 400, 50);
    // Rows of matches 1 to 7 stand 80 apart below the heading.
    constexpr int top = 90, rowH = 80;
    for (int n = 1; n <= kRows; ++n) {
        Row r = row(n);
        int y = top + (n - 1) * rowH;
        r.matchtype.font.points = ui::style::points::small;
        r.matchtype.place(62, y, 900, 24);
        r.match.font.points = ui::style::points::body;
        r.match.place(62, y + 24, 900, 48);
    }
    for (ui::Label* l : {&matchtype6, &match6, &matchtype7, &match7}) l->visible = false;
    ui::style::menuEntry(ok, ui::style::points::button);
    ok.place(412, 680, 200, 44);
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
