#include "events/bracket_screen.h"

#include "game/game.h"

namespace events {

BracketScreen::BracketScreen(game::Game& game) : ui::Screen(game.desktop, "Form24") {
    heading.font.points = 24;
    heading.align = ui::Align::Centre;
    heading.place(162, 20, 700, 50);
}

}  // namespace events
