#include "shownight/show_screen.h"

#include "game/game.h"

namespace shownight {

ShowScreen::ShowScreen(game::Game& game) : ui::Screen(game.desktop, "Form16") {
    showPicture.place(262, 40, 500, 280);
    ppvCaption.font.points = 20;
    ppvCaption.align = ui::Align::Centre;
    ppvCaption.place(262, 150, 500, 60);
    ppvCaption.visible = false;
    for (ui::Label* l : {&viewHighlights, &skipToResults, &viewTournamentHighlights}) {
        l->font.points = 18;
        l->align = ui::Align::Centre;
        l->transparent = false;
        l->backColour = ui::rgb(0, 0, 0xC0);
        l->border = true;
    }
    viewHighlights.place(312, 560, 400, 50);
    skipToResults.place(312, 630, 400, 50);
    viewTournamentHighlights.place(312, 560, 400, 50);
    viewTournamentHighlights.visible = false;
}

}  // namespace shownight
