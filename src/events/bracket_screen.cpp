#include "events/bracket_screen.h"

#include "game/game.h"

namespace events {

BracketScreen::BracketScreen(game::Game& game) : ui::Screen(game.desktop, "Form24") {
    ui::style::heading(heading);
    heading.place(162, 20, 700, 50);
    for (int k = 1; k <= kEntrants; ++k) {
        ui::Label& name = entrant(k).name;
        ui::style::boxedCaption(name, ui::style::points::body);
        name.place(40, 60 + 80 * k, 240, 34);
    }
}

}  // namespace events
