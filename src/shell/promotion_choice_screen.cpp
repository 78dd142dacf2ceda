/*
 * Builds the promotion choice screen: it lays out the heading, two logos, name strip and
 * description, styles them, then wires each logo to the new-game flow. Hovering over a logo calls
 * showpromotion for it and a click calls choosepromotion. Both handlers capture the Game by
 * reference, so that Game must outlive the screen.
 */
#include "shell/promotion_choice_screen.h"

#include "game/game.h"
#include "shell/new_game.h"

namespace shell {

PromotionChoiceScreen::PromotionChoiceScreen(game::Game& game) : ui::Screen(game.desktop, "Form2") {
    namespace grid = ui::grid;
    // Two logos of one size side by side, the name strip and the description box under them.
    ui::placeTwips({
        {heading, grid::left, grid::headingTop, grid::width, grid::rowHeight},
        {firstLogo, grid::column(0, 2), grid::row(0), grid::columnWidth(2), 3735},
        {secondLogo, grid::column(1, 2), grid::row(0), grid::columnWidth(2), 3735},
        {promotionName, grid::left, grid::row(6), grid::width, grid::rowHeight},
        {promotionDescription, grid::left, grid::row(7), grid::width, grid::closeTop + grid::rowHeight - grid::row(7)},
    });
    heading.font.points = ui::style::points::heading;
    heading.font.bold = true;
    heading.wordWrap = false;
    ui::style::boxedCaption(promotionName, ui::style::points::entry, ui::colour::navy);
    promotionName.font.bold = true;

    ui::style::textPanel(promotionDescription, ui::style::points::caption);

    // The handler ignores the pointer position, so every move over a logo shows that promotion
    // again.
    firstLogo.onMouseMove = [&game](int, int) { showpromotion(game, Promotion::first); };
    secondLogo.onMouseMove = [&game](int, int) { showpromotion(game, Promotion::second); };
    firstLogo.onClick = [&game] { choosepromotion(game, Promotion::first); };
    secondLogo.onClick = [&game] { choosepromotion(game, Promotion::second); };
}

}  // namespace shell
