/*
 * Builds the line-up screen by styling and placing the heading, the caption pair of each of the
 * seven match rows, and the OK and Back buttons. It then wires OK to confirming the match and Back
 * to withdrawing it.
 */
#include "booking/lineup_screen.h"

#include <stdexcept>
#include <string>

#include "booking/lineup.h"
#include "game/game.h"
#include "shownight/lineup_confirmation.h"

namespace booking {

LineUpScreen::LineUpScreen(game::Game& game) : ui::Screen(game.desktop, "Form15") {
    ui::style::heading(heading);
    heading.placeTwips(630, 150, ui::grid::width, 540);
    for (int n = 1; n <= kRows; ++n) {
        MatchRow& r = row(n);
        ui::style::boxedCaption(r.matchtype, ui::style::points::body, ui::colour::lightGrey);
        r.matchtype.foreColour = ui::colour::black;
        ui::style::boxedCaption(r.match, ui::style::points::caption, ui::colour::blue);
    }

    ok.placeTwips(630, 7455, ui::grid::width, 435);
    back.placeTwips(630, 7980, ui::grid::width, 435);
    for (ui::Label* b : {&ok, &back}) ui::style::menuEntry(*b, ui::style::points::button, ui::colour::blue);
    // Both handlers capture the game by reference, so the game must outlive this screen and its
    // buttons.
    ok.onClick = [&game] { shownight::confirmmatch(game); };
    back.onClick = [&game] { withdrawmatch(game); };
}

}  // namespace booking
