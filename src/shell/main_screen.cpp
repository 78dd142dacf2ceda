#include "shell/main_screen.h"

#include "game/game.h"

namespace shell {

MainScreen::MainScreen(game::Game& game) : ui::Screen(game.desktop, "Form3") {}

}  // namespace shell
