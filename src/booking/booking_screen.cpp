/*
 * Builds the booking screen: the constructor lays every control out on the shared grid in twips,
 * styles it, sets its starting visibility and enabled state, and wires each clickable control to a
 * free function that takes the game. The screen has two faces sharing one area, the show-format
 * choice and the match definition. showFormatChoice and showMatchDefinition switch between them by
 * toggling the matchDefinition list against the format controls. The constructor leaves the match
 * definition showing and the format choice hidden, so a new screen needs no call before it is
 * first shown.
 */
#include "booking/booking_screen.h"

#include "booking/match_definition.h"
#include "events/tournament_start.h"
#include "game/game.h"

namespace booking {

namespace points = ui::style::points;

BookingScreen::BookingScreen(game::Game& game) : ui::Screen(game.desktop, "Form13") {
    namespace grid = ui::grid;
    // The show's picture over the two faces: the format choice, and the
    // match definition with a caption on the left of each choice.
    const int picture = grid::centred(grid::pictureWidth), button = grid::centred(grid::columnWidth(2));
    // Captions fill the first of three columns; each choice starts at the second column and spans
    // the second and third plus the gap between them.
    const int captions = grid::column(0, 3), choices = grid::column(1, 3),
              choiceWidth = 2 * grid::columnWidth(3) + grid::gap;
    // matchnum is a fixed 840 twips wide and matchlevel starts one gap after it with the remaining
    // width, so the pair ends exactly where the other choices end, at choices + choiceWidth.
    ui::placeTwips({
        {heading, grid::left, grid::headingTop, grid::width, grid::rowHeight},
        {formatHeading, grid::left, grid::row(5), grid::width, grid::rowHeight},
        {chooseStandard, button, grid::row(6), grid::columnWidth(2), grid::rowHeight},
        {chooseTournament, button, grid::row(7), grid::columnWidth(2), grid::rowHeight},
        {tournamentTitleCombo, button, grid::row(8), grid::columnWidth(2), 465},
        {matchCaption, captions, grid::row(5), grid::columnWidth(3), grid::rowHeight},
        {matchnum, choices, grid::row(5), 840, grid::rowHeight},
        {matchlevel, choices + 840 + grid::gap, grid::row(5), choiceWidth - 840 - grid::gap, grid::rowHeight},
        {matchTypeCaption, captions, grid::row(6), grid::columnWidth(3), grid::rowHeight},
        {matchtype, choices, grid::row(6), choiceWidth, 465},
        {titleCaption, captions, grid::row(7), grid::columnWidth(3), grid::rowHeight},
        {titleonline, choices, grid::row(7), choiceWidth, 465},
        {stipulationCaption, captions, grid::row(8), grid::columnWidth(3), grid::rowHeight},
        {stipulation, choices, grid::row(8), choiceWidth, 465},
        {chooseParticipants, button, grid::row(9), grid::columnWidth(2), grid::rowHeight},
    });
    shownight::placePictureWithCaption(pictureWithCaption(), picture, grid::row(0), grid::pictureWidth,
                                       grid::pictureHeight);

    ui::style::heading(heading);
    ui::style::heading(formatHeading, points::subheading);
    for (ui::Label* l : {&chooseStandard, &chooseTournament, &chooseParticipants}) ui::style::menuEntry(*l);
    // tournamentTitleCombo starts hidden too, and showFormatChoice does not reveal it, so it stays
    // hidden when the format face opens.
    ui::setVisible({&formatHeading, &chooseStandard, &chooseTournament, &tournamentTitleCombo}, false);
    for (ui::Label* l : {&matchCaption, &matchTypeCaption, &titleCaption, &stipulationCaption, &matchnum, &matchlevel})
        l->font.points = points::caption;

    // Only matchtype gets a fixed item list in this constructor.
    matchtype.items = {"Singles", "Tag Team", "Triple Threat", "6 Man Tag"};
    for (ui::ComboBox* c : {&matchtype, &titleonline, &stipulation, &tournamentTitleCombo}) {
        // Not editable, so each combo's text can only be one of its items.
        c->editable = false;
        c->font.points = points::body;
    }
    // A new game starts with the type open and the rest locked.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&titleCaption, &titleonline, &stipulationCaption,
                                                              &stipulation, &chooseParticipants})
        c->enabled = false;

    // Each handler captures the game by reference, so the game must outlive this screen for a
    // click to be valid.
    chooseStandard.onClick = [&game] { choosestandard(game); };
    chooseTournament.onClick = [&game] { choosetournament(game); };
    tournamentTitleCombo.onClick = [&game] { events::tournamenttitle(game); };
    matchtype.onClick = [&game] { matchtypeclick(game); };
    titleonline.onClick = [&game] { titleonlineclick(game); };
    stipulation.onClick = [&game] { stipulationclick(game); };
    chooseParticipants.onClick = [&game] { chooseparticipants(game); };
}

// Both faces toggle this whole list at once; showPicture is in it so the picture hides with the
// match definition, while ppvCaption is not, so neither face changes its visibility.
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
