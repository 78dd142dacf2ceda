#include "shell/promotion_choice_screen.h"

#include "game/game.h"

namespace shell {

PromotionChoiceScreen::PromotionChoiceScreen(game::Game& game) : ui::Screen(game.desktop, "Form2") {}

}  // namespace shell
