#include "booking/profile_screen.h"

#include "game/game.h"

namespace booking {

ProfileScreen::ProfileScreen(game::Game& game) : ui::Screen(game.desktop, "Form7") {}

}  // namespace booking
