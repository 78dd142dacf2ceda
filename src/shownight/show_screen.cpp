#include "shownight/show_screen.h"

#include "game/game.h"
#include "shownight/playback.h"

namespace shownight {

ShowScreen::ShowScreen(game::Game& game) : ui::Screen(game.desktop, "Form16") {
    ui::style::pictureWithCaption(pictureWithCaption(), 262, 40, 500, 280);
    for (ui::Label* l : {&viewHighlights, &skipToResults, &viewTournamentHighlights}) ui::style::menuEntry(*l);
    viewHighlights.place(312, 560, 400, 50);
    skipToResults.place(312, 630, 400, 50);
    viewTournamentHighlights.place(312, 560, 400, 50);
    viewTournamentHighlights.visible = false;

    livefrom.place(62, 340, 900, 40);
    dateofshow.place(62, 385, 900, 34);
    attendenceCaption.place(362, 430, 300, 30);
    attendence.place(262, 462, 500, 40);
    for (ui::Label* l : {&livefrom, &dateofshow, &attendenceCaption, &attendence}) l->align = ui::Align::Centre;
    livefrom.font.points = ui::style::points::subheading;
    dateofshow.font.points = ui::style::points::caption;
    attendenceCaption.font.points = ui::style::points::body;
    attendence.font.points = ui::style::points::entry;

    viewHighlights.onClick = [&game] { viewhighlights(game); };
    skipToResults.onClick = [&game] { skiptoresults(game); };
    viewTournamentHighlights.onClick = [&game] { tournamenthighlights(game); };
}

void ShowScreen::showTournamentButtons(bool tournament) {
    viewTournamentHighlights.visible = tournament;
    ui::setVisible({&viewHighlights, &skipToResults}, !tournament);
}

}  // namespace shownight
