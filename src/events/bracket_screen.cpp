#include "events/bracket_screen.h"

#include "game/game.h"

namespace events {

BracketScreen::BracketScreen(game::Game& game) : ui::Screen(game.desktop, "Form24") {
    // The entrants fill the first of the bracket's three columns, in pairs.
    ui::placeTwips({
        {heading, 105, 210, 11670, 540},
        {qfinal1, 105, 1260, 3585, 435},
        {qfinal2, 105, 1890, 3585, 435},
        {qfinal3, 105, 2625, 3585, 435},
        {qfinal4, 105, 3255, 3585, 435},
        {qfinal5, 105, 3990, 3585, 435},
        {qfinal6, 105, 4620, 3585, 435},
        {qfinal7, 105, 5355, 3585, 435},
        {qfinal8, 105, 5985, 3585, 435},
    });
    ui::style::menuEntry(heading, ui::style::points::button);
    heading.align = ui::Align::Right;
    for (int k = 1; k <= kEntrants; ++k) {
        ui::Label& name = entrant(k).name;
        ui::style::boxedCaption(name, ui::style::points::body, ui::colour::blue);
        name.font.bold = true;
    }
}

}  // namespace events
