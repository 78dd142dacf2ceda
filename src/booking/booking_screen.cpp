#include "booking/booking_screen.h"

#include "booking/match_definition.h"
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
    for (ui::Label* label : {&matchCaption, &matchTypeCaption, &titleCaption, &stipulationCaption}) {
        label->font.points = points::caption;
        label->place(left, y, 230, 34);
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

    matchtype.items = {"Singles", "Tag Team", "Triple Threat", "6 Man Tag"};
    for (ui::ComboBox* c : {&matchtype, &titleonline, &stipulation}) {
        c->editable = false;
        c->font.points = points::body;
    }
    // A new game starts with the type open and the rest locked.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&titleCaption, &titleonline, &stipulationCaption,
                                                              &stipulation, &chooseParticipants})
        c->enabled = false;

    chooseStandard.onClick = [&game] { choosestandard(game); };
    chooseTournament.onClick = [&game] { choosetournament(game); };
    matchtype.onClick = [&game] { matchtypeclick(game); };
    titleonline.onClick = [&game] { titleonlineclick(game); };
    stipulation.onClick = [&game] { stipulationclick(game); };
    chooseParticipants.onClick = [&game] { chooseparticipants(game); };
}

std::vector<ui::Control*> BookingScreen::matchDefinition() {
    return {&showPicture, &matchCaption, &matchnum,          &matchlevel,  &matchTypeCaption, &matchtype,
            &titleCaption, &titleonline, &stipulationCaption, &stipulation, &chooseParticipants};
}

void BookingScreen::showFormatChoice() {
    ui::setVisible(matchDefinition(), false);
    ui::setVisible({&formatHeading, &chooseStandard, &chooseTournament}, true);
}

void BookingScreen::showMatchDefinition() {
    ui::setVisible(matchDefinition(), true);
    ui::setVisible({&formatHeading, &chooseStandard, &chooseTournament}, false);
}

}  // namespace booking
