#include "booking/booking_screen.h"

#include "game/game.h"

namespace booking {

namespace {

void menuEntry(ui::Label& l, int x, int y, int w, int h) {
    l.font.points = 18;
    l.align = ui::Align::Centre;
    l.transparent = false;
    l.backColour = ui::rgb(0, 0, 0xC0);
    l.border = true;
    l.place(x, y, w, h);
}

}  // namespace

BookingScreen::BookingScreen(game::Game& game) : ui::Screen(game.desktop, "Form13") {
    heading.font.points = 24;
    heading.align = ui::Align::Centre;
    heading.place(62, 24, 900, 50);

    showPicture.place(312, 90, 400, 220);
    ppvCaption.font.points = 20;
    ppvCaption.align = ui::Align::Centre;
    ppvCaption.place(312, 170, 400, 60);
    ppvCaption.visible = false;

    formatHeading.font.points = 20;
    formatHeading.align = ui::Align::Centre;
    formatHeading.place(162, 340, 700, 44);
    menuEntry(chooseStandard, 312, 410, 400, 50);
    menuEntry(chooseTournament, 312, 480, 400, 50);
    tournamentTitleCombo.place(362, 560, 300, 30);
    for (ui::Control* c : {static_cast<ui::Control*>(&formatHeading), static_cast<ui::Control*>(&chooseStandard),
                           static_cast<ui::Control*>(&chooseTournament),
                           static_cast<ui::Control*>(&tournamentTitleCombo)})
        c->visible = false;

    // Match definition: a caption on the left, its choice on the right.
    constexpr int left = 212, right = 462, rowH = 54;
    int y = 340;
    for (ui::Label* caption : {&matchCaption, &matchTypeCaption, &titleCaption, &stipulationCaption}) {
        caption->font.points = 14.25;
        caption->place(left, y, 230, 34);
        y += rowH;
    }
    matchnum.font.points = 14.25;
    matchnum.place(right, 340, 50, 34);
    matchlevel.font.points = 14.25;
    matchlevel.place(right + 60, 340, 290, 34);
    matchtype.place(right, 340 + rowH, 300, 30);
    titleonline.place(right, 340 + 2 * rowH, 300, 30);
    stipulation.place(right, 340 + 3 * rowH, 300, 30);
    menuEntry(chooseParticipants, 312, 580, 400, 50);
}

}  // namespace booking
