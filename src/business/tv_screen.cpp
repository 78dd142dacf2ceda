/*
 * Builds the TV screen. It lays out the head-to-head, records and production blocks in twips on
 * the grid, gives captions a bold boxed style and values black text, wires the five quality
 * buttons to choosequality, and wires Back to the main screen. The values are filled later by
 * putonratingsinfo and opentv; this constructor only places and styles them.
 */
#include "business/tv_screen.h"

#include <string>

#include "business/tv.h"
#include "game/game.h"
#include "ui/style.h"

namespace business {

namespace {

namespace points = ui::style::points;

// Captions are boxed on blue at body size, in bold.
void headingBox(ui::Label& l) {
    ui::style::boxedCaption(l, points::body, ui::colour::blue);
    l.font.bold = true;
}

// Values are body-size menu entries in black text, on white unless another background is given.
void valueBox(ui::Label& l, ui::Colour back = ui::colour::white) {
    ui::style::menuEntry(l, points::body, back);
    l.foreColour = ui::colour::black;
}

}  // namespace

TvScreen::TvScreen(game::Game& game) : ui::Screen(game.desktop, "Form12") {
    namespace grid = ui::grid;
    // Three blocks of captions and values: the last head to head, the
    // records, the production quality; each half row is a caption and its value.
    constexpr int captionWidth = 3930, value = 1035;
    // Each half row is a 3930-twip caption, a gap and a 1035-twip value. The right half begins at
    // grid::column(1, 2) and repeats the same split.
    constexpr int leftValue = grid::left + captionWidth + grid::gap, right = grid::column(1, 2);
    constexpr int rightValue = right + captionWidth + grid::gap;
    // The quality buttons follow a 2340-twip caption. Button k starts at qualityLeft + (k - 1) *
    // (1440 + gap), so button 3 sits two widths and two gaps past qualityLeft.
    constexpr int qualityLeft = grid::left + 2340 + grid::gap, qualityWidth = 1440;
    const auto row = grid::row;
    // show2 in row 7 takes what is left of columnWidth(2) after its caption and gap, rather than
    // the usual value width.
    ui::placeTwips({
        {heading, grid::left, grid::headingTop, grid::columnWidth(4), grid::rowHeight},
        {headToHeadHeading, grid::left, row(0), grid::width, grid::rowHeight},
        {leftShowHeading, grid::left, row(1), captionWidth, grid::rowHeight},
        {rawrating, leftValue, row(1), value, grid::rowHeight},
        {rightShowHeading, right, row(1), captionWidth, grid::rowHeight},
        {nitrorating, rightValue, row(1), value, grid::rowHeight},
        {fromwhen, grid::left, row(2), grid::width, grid::rowHeight},
        {leadCaption, grid::left, row(3), captionWidth, grid::rowHeight},
        {inarow, leftValue, row(3), value, grid::rowHeight},
        {recordsHeading, grid::left, row(5), grid::width, grid::rowHeight},
        {highestCaption, grid::left, row(6), captionWidth, grid::rowHeight},
        {highest, leftValue, row(6), value, grid::rowHeight},
        {lowestCaption, right, row(6), captionWidth, grid::rowHeight},
        {lowest, rightValue, row(6), value, grid::rowHeight},
        {longestLeadCaption, grid::left, row(7), captionWidth, grid::rowHeight},
        {show2, leftValue, row(7), grid::columnWidth(2) - captionWidth - grid::gap, grid::rowHeight},
        {productionHeading, grid::left, row(8), grid::width, grid::rowHeight},
        {qualityCaption, grid::left, row(9), 2340, grid::rowHeight},
        {quality1, qualityLeft, row(9), qualityWidth, grid::rowHeight},
        {quality2, qualityLeft + (qualityWidth + grid::gap), row(9), qualityWidth, grid::rowHeight},
        {quality3, qualityLeft + 2 * (qualityWidth + grid::gap), row(9), qualityWidth, grid::rowHeight},
        {quality4, qualityLeft + 3 * (qualityWidth + grid::gap), row(9), qualityWidth, grid::rowHeight},
        {quality5, qualityLeft + 4 * (qualityWidth + grid::gap), row(9), qualityWidth, grid::rowHeight},
        {back, grid::centred(grid::columnWidth(2)), grid::closeTop, grid::columnWidth(2), grid::rowHeight},
    });
    ui::style::menuEntry(heading, points::large);
    for (ui::Label* l : {&headToHeadHeading, &leftShowHeading, &rightShowHeading, &leadCaption, &recordsHeading,
                         &highestCaption, &lowestCaption, &longestLeadCaption, &productionHeading, &qualityCaption})
        headingBox(*l);
    for (ui::Label* l : {&rawrating, &nitrorating, &inarow, &highest, &lowest, &show2}) valueBox(*l);
    // fromwhen is the only value with a light grey background.
    valueBox(fromwhen, ui::colour::lightGrey);
    for (int k = 1; k <= kQualities; ++k) {
        valueBox(qualityButton(k));
        // k is copied into each handler, so button k always chooses quality k.
        qualityButton(k).onClick = [&game, k] { choosequality(game, k); };
    }
    ui::style::menuEntry(back, points::button);
    // Back shows the main screen and hides this one directly, without a business function.
    back.onClick = [&game] {
        game.main.show();
        game.tv.hide();
    };
}

}  // namespace business
