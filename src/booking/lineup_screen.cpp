#include "booking/lineup_screen.h"

#include "game/game.h"

namespace booking {

LineUpScreen::LineUpScreen(game::Game& game) : ui::Screen(game.desktop, "Form15") {
    // Rows of matches 1 to 7 stand 60 apart from the top of the list.
    constexpr int top = 120, rowH = 60;
    int y = top + 5 * rowH;
    for (auto* row : {&match6, &match7}) {
        row->font.points = ui::style::points::body;
        row->place(62, y, 600, 28);
        y += rowH;
    }
    y = top + 5 * rowH;
    for (auto* type : {&matchtype6, &matchtype7}) {
        type->font.points = ui::style::points::small;
        type->place(62, y + 28, 600, 24);
        y += rowH;
    }
    for (auto* c : {&match6, &matchtype6, &match7, &matchtype7}) c->visible = false;
}

}  // namespace booking
