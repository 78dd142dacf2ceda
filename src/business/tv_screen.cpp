#include "business/tv_screen.h"

#include "game/game.h"

namespace business {

TvScreen::TvScreen(game::Game& game) : ui::Screen(game.desktop, "Form12") {
    // The quality buttons are white; the chosen one turns yellow.
    for (int k = 1; k <= 5; ++k) {
        ui::Label& q = qualityButton(k);
        q.transparent = false;
        q.backColour = ui::colour::white;
        q.foreColour = ui::colour::black;
        q.align = ui::Align::Centre;
    }
}

void opentv(game::Game&) {}  // not built yet

}  // namespace business
