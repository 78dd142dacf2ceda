#include "events/bracket_screen.h"

#include "game/game.h"

namespace events {

BracketScreen::BracketScreen(game::Game& game) : ui::Screen(game.desktop, "Form24") {}

}  // namespace events
