#include "shell/promotion_choice_screen.h"

#include "game/game.h"
#include "shell/new_game.h"

namespace shell {

PromotionChoiceScreen::PromotionChoiceScreen(game::Game& game) : ui::Screen(game.desktop, "Form2") {
    heading.place(52, 28, 700, 48);
    heading.font.points = ui::style::points::heading;
    heading.font.bold = true;
    heading.wordWrap = false;

    // Two logos of one size side by side, the name strip and the description box under them.
    firstLogo.place(52, 96, 440, 336);
    secondLogo.place(532, 96, 440, 336);

    promotionName.place(52, 452, 920, 40);
    ui::style::boxedCaption(promotionName, ui::style::points::entry, ui::colour::navy);
    promotionName.font.bold = true;

    promotionDescription.place(52, 508, 920, 220);
    promotionDescription.font.points = ui::style::points::caption;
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
