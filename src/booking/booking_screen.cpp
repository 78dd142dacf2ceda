#include "booking/booking_screen.h"

#include "game/game.h"

namespace booking {

namespace points = ui::style::points;

BookingScreen::BookingScreen(game::Game& game) : ui::Screen(game.desktop, "Form13") {
    ui::style::heading(heading);
    heading.place(62, 24, 900, 50);

    ui::style::pictureWithCaption(pictureWithCaption(), 312, 90, 400, 220);

    ui::style::heading(formatHeading, points::subheading);
    formatHeading.place(162, 340, 700, 44);
    ui::style::menuEntry(chooseStandard);
    chooseStandard.place(312, 410, 400, 50);
    ui::style::menuEntry(chooseTournament);
    chooseTournament.place(312, 480, 400, 50);
    tournamentTitleCombo.place(362, 560, 300, 30);
    ui::setVisible({&formatHeading, &chooseStandard, &chooseTournament, &tournamentTitleCombo}, false);

    // Match definition: a caption on the left, its choice on the right.
    constexpr int left = 212, right = 462, rowH = 54;
    int y = 340;
    for (ui::Label* caption : {&matchCaption, &matchTypeCaption, &titleCaption, &stipulationCaption}) {
        caption->font.points = points::caption;
        caption->place(left, y, 230, 34);
        y += rowH;
    }
    matchnum.font.points = points::caption;
    matchnum.place(right, 340, 50, 34);
    matchlevel.font.points = points::caption;
    matchlevel.place(right + 60, 340, 290, 34);
    matchtype.place(right, 340 + rowH, 300, 30);
    titleonline.place(right, 340 + 2 * rowH, 300, 30);
    stipulation.place(right, 340 + 3 * rowH, 300, 30);
    ui::style::menuEntry(chooseParticipants);
    chooseParticipants.place(312, 580, 400, 50);
}

}  // namespace booking
