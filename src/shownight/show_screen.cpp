/*
 * Lays out the show screen in twips, styles its labels and wires its three buttons to the playback
 * functions. showTournamentButtons switches between a tournament night's single button and the
 * show's two.
 */
#include "shownight/show_screen.h"

#include "game/game.h"
#include "shownight/playback.h"

namespace shownight {

ShowScreen::ShowScreen(game::Game& game) : ui::Screen(game.desktop, "Form16") {
    namespace grid = ui::grid;
    // The show's picture, where and when it is live and the crowd under it;
    // the tournament's button stands in the highlights' place.
    const int button = grid::centred(grid::columnWidth(2)), buttonWidth = grid::columnWidth(2);
    ui::placeTwips({
        {livefrom, grid::left, grid::row(4), grid::width, grid::rowHeight},
        {dateofshow, grid::left, grid::row(5), grid::width, grid::rowHeight},
        {attendenceCaption, grid::left, grid::row(6), grid::width, grid::rowHeight},
        {attendence, grid::left, grid::row(7), grid::width, grid::rowHeight},
        {viewHighlights, button, grid::row(9), buttonWidth, grid::rowHeight},
        {viewTournamentHighlights, button, grid::row(9), buttonWidth, grid::rowHeight},
        {skipToResults, button, grid::row(10), buttonWidth, grid::rowHeight},
    });
    shownight::placePictureWithCaption(pictureWithCaption(), grid::centred(grid::pictureWidth), grid::row(0),
                                       grid::pictureWidth, grid::pictureHeight);
    for (ui::Label* l : {&viewHighlights, &skipToResults, &viewTournamentHighlights}) ui::style::menuEntry(*l);
    // Hidden at the start: it shares row 9 with View Highlights, so a normal night shows only View
    // Highlights and Skip To Results.
    viewTournamentHighlights.visible = false;
    for (ui::Label* l : {&livefrom, &dateofshow, &attendenceCaption, &attendence}) l->align = ui::Align::Centre;
    livefrom.font.points = ui::style::points::subheading;
    dateofshow.font.points = ui::style::points::caption;
    attendenceCaption.font.points = ui::style::points::body;
    attendence.font.points = ui::style::points::entry;

    // The lambdas capture game by reference, so the game must outlive the screen.
    viewHighlights.onClick = [&game] { viewhighlights(game); };
    skipToResults.onClick = [&game] { skiptoresults(game); };
    viewTournamentHighlights.onClick = [&game] { tournamenthighlights(game); };
}

void ShowScreen::showTournamentButtons(bool tournament) {
    viewTournamentHighlights.visible = tournament;
    // Skip To Results hides along with View Highlights; tournamenthighlights shows both again once
    // the bracket has been opened.
    ui::setVisible({&viewHighlights, &skipToResults}, !tournament);
}

}  // namespace shownight
