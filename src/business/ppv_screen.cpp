/*
 * Builds the PPV promotion screen: places its labels on the grid, styles them, wires each level
 * button to buypromotion, and wires OK, Back and Escape to closeppv. Which buttons show is set
 * later by openppv; OK starts hidden.
 */
#include "business/ppv_screen.h"

#include <stdexcept>

#include "business/ppv_promotion.h"
#include "game/game.h"
#include "state/value.h"
#include "ui/style.h"

namespace business {

PpvScreen::PpvScreen(game::Game& game) : ui::Screen(game.desktop, "Form25") {
    namespace points = ui::style::points;
    namespace grid = ui::grid;
    // The heading box, the promotion text, a button per level of promotion
    // ("OK" in the first one's place once bought) and "Back".
    const int button = grid::centred(grid::columnWidth(2)), buttonWidth = grid::columnWidth(2);
    // OK and buyBasic share the same rectangle in row 5; openppv makes only one of them visible at
    // a time.
    ui::placeTwips({
        {heading, grid::left, grid::headingTop, grid::columnWidth(3), grid::rowHeight},
        {promointro, grid::left, grid::row(0), grid::width, 3 * grid::rowPitch + grid::rowHeight},
        {buyBasic, button, grid::row(5), buttonWidth, grid::rowHeight},
        {ok, button, grid::row(5), buttonWidth, grid::rowHeight},
        {buyRegular, button, grid::row(6), buttonWidth, grid::rowHeight},
        {buyExtensive, button, grid::row(7), buttonWidth, grid::rowHeight},
        {back, grid::centred(grid::columnWidth(3)), grid::closeTop, grid::columnWidth(3), grid::rowHeight},
    });
    ui::style::menuEntry(heading, points::large);
    ui::style::menuEntry(promointro, points::button, ui::colour::white);
    promointro.foreColour = ui::colour::black;
    promointro.wordWrap = true;
    for (int k = 1; k <= kLevels; ++k) {
        ui::style::menuEntry(levelButton(k), points::button);
        // k is captured by value, so each button keeps its own level. The game is captured by
        // reference and must outlive the screen.
        levelButton(k).onClick = [&game, k] { buypromotion(game, k); };
    }
    for (ui::Label* l : {&ok, &back}) ui::style::menuEntry(*l, points::button);
    ok.visible = false;
    ok.onClick = [&game] { closeppv(game); };
    back.onClick = [&game] { closeppv(game); };
    onKeyDown = [&game](ui::Key key) {
        if (key == ui::Key::Escape) closeppv(game);
    };
}

ui::Label& PpvScreen::levelButton(int k) {
    switch (k) {
    case 1: return buyBasic;
    case 2: return buyRegular;
    case 3: return buyExtensive;
    // Any k other than 1 to 3 throws std::out_of_range with the number in its message.
    default: throw std::out_of_range("no promotion level button " + state::text(k));
    }
}

}  // namespace business
