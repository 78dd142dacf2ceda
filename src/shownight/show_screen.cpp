#include "shownight/show_screen.h"

#include "game/game.h"

namespace shownight {

ShowScreen::ShowScreen(game::Game& game) : ui::Screen(game.desktop, "Form16") {
    ui::style::pictureWithCaption(pictureWithCaption(), 262, 40, 500, 280);
    for (ui::Label* l : {&viewHighlights, &skipToResults, &viewTournamentHighlights}) ui::style::menuEntry(*l);
    viewHighlights.place(312, 560, 400, 50);
    skipToResults.place(312, 630, 400, 50);
    viewTournamentHighlights.place(312, 560, 400, 50);
    viewTournamentHighlights.visible = false;
}

}  // namespace shownight
