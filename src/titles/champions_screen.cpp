#include "titles/champions_screen.h"

#include "game/game.h"

namespace titles {

ChampionsScreen::ChampionsScreen(game::Game& game) : ui::Screen(game.desktop, "Form4") {}

void openchampions(game::Game&) {}  // not built yet

}  // namespace titles
