#include "shownight/results_screen.h"

#include <utility>

#include "game/game.h"

namespace shownight {

ResultsScreen::ResultsScreen(game::Game& game) : ui::Screen(game.desktop, "Form19") {
    ui::style::heading(heading);
    heading.place(312, 20, 400, 50);
    // Rows of matches 1 to 7 stand 80 apart below the heading.
    constexpr int top = 90, rowH = 80;
    int y = top + 5 * rowH;
    for (auto [type, match] : {std::pair{&matchtype6, &match6}, std::pair{&matchtype7, &match7}}) {
        type->font.points = ui::style::points::small;
        type->place(62, y, 900, 24);
        match->font.points = ui::style::points::body;
        match->place(62, y + 24, 900, 48);
        type->visible = false;
        match->visible = false;
        y += rowH;
    }
}

}  // namespace shownight
