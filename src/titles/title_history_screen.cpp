#include "titles/title_history_screen.h"

#include "game/game.h"

namespace titles {

TitleHistoryScreen::TitleHistoryScreen(game::Game& game) : ui::Screen(game.desktop, "Form5") {}

}  // namespace titles
