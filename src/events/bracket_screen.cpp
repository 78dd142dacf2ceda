#include "events/bracket_screen.h"

#include "game/game.h"

namespace events {

BracketScreen::BracketScreen(game::Game& game) : ui::Screen(game.desktop, "Form24") {
    ui::style::heading(heading);
    heading.place(162, 20, 700, 50);
}

}  // namespace events
