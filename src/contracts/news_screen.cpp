#include "contracts/news_screen.h"

#include "game/game.h"

namespace contracts {

NewsScreen::NewsScreen(game::Game& game) : ui::Screen(game.desktop, "Form8") {}

}  // namespace contracts
