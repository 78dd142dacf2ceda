#include "shell/promotion_choice_screen.h"

#include "game/game.h"
#include "shell/new_game.h"

namespace shell {

PromotionChoiceScreen::PromotionChoiceScreen(game::Game& game) : ui::Screen(game.desktop, "Form2") {
    heading.place(52, 28, 700, 48);
    heading.font.points = 24;
    heading.font.bold = true;
    heading.wordWrap = false;

    // Two logos of one size side by side, the name strip and the description box under them.
    firstLogo.place(52, 96, 440, 336);
    secondLogo.place(532, 96, 440, 336);

    promotionName.place(52, 452, 920, 40);
    promotionName.font.points = 18;
    promotionName.font.bold = true;
    promotionName.align = ui::Align::Centre;
    promotionName.foreColour = ui::colour::white;
    promotionName.backColour = ui::colour::darkBlue;
    promotionName.transparent = false;
    promotionName.wordWrap = false;

    promotionDescription.place(52, 508, 920, 220);
    promotionDescription.font.points = 14.25;
    promotionDescription.foreColour = ui::colour::black;
    promotionDescription.backColour = ui::colour::white;
    promotionDescription.transparent = false;
    promotionDescription.border = true;

    firstLogo.onMouseMove = [&game](int, int) { showpromotion(game, Promotion::first); };
    secondLogo.onMouseMove = [&game](int, int) { showpromotion(game, Promotion::second); };
    firstLogo.onClick = [&game] { choosepromotion(game, Promotion::first); };
    secondLogo.onClick = [&game] { choosepromotion(game, Promotion::second); };
}

}  // namespace shell
