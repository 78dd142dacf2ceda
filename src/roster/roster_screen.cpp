/*
 * Builds the roster screen and wires its controls to the roster's handlers. It lays out a heading,
 * a view chooser with nine entries, ten rows of five cells and four column headings set over row
 * 1's cells. It also places the page label, the next-page control and the back control. Each row's
 * name click passes only its row number k; wrestlerclick reads that row's caption and colour when
 * the click happens.
 */
#include "roster/roster_screen.h"

#include "game/game.h"
#include "roster/pages.h"
#include "roster/roster_views.h"
#include "roster/row_click.h"

namespace roster {

namespace points = ui::style::points;

namespace {

// The chooser's entries, in order. chooseview compares the combo text with these exact strings, so
// a changed entry here needs the same text there.
const char* const kViews[] = {"View All",
                              "View Upper Card Only",
                              "View Mid Card Only",
                              "View Lower Card Only",
                              "Sort by Draw Value",
                              "Sort by Entertainment Value",
                              "Sort by Morale",
                              "Sort by Contract Expiry Date",
                              "View All Injuries"};

}  // namespace

RosterScreen::RosterScreen(game::Game& game) : ui::Screen(game.desktop, "Form6") {
    heading.placeTwips(-420, 210, 4845, 540);
    ui::style::menuEntry(heading, points::entry, ui::colour::blue);
    heading.align = ui::Align::Right;

    viewCombo.placeTwips(4515, 210, 4845, 465);
    viewCombo.font.points = points::caption;
    viewCombo.editable = false;
    for (const char* v : kViews) viewCombo.items.emplace_back(v);
    viewCombo.text = "View All";

    // Row k's top is 1050 + 630 * (k - 1) twips, so row 1 sits at 1050 and row 10 at 6720. With a
    // 540 height, row 10 ends at 7260, above the page labels at 7350.
    for (int k = 1; k <= kRows; ++k) {
        WrestlerRow& r = row(k);
        int top = 1050 + 630 * (k - 1);
        ui::Label* cells[] = {&r.name, &r.pop, &r.ent, &r.wages, &r.value};
        const int left[] = {630, 5565, 6615, 7665, 9450};
        const int width[] = {4845, 960, 960, 1695, 1695};
        for (int c = 0; c < 5; ++c) {
            cells[c]->placeTwips(left[c], top, width[c], 540);
            // Every cell starts in kNormalRow. That colour must stay apart from kInjuredRow,
            // because a row click takes a black name as injured.
            ui::style::tableCell(*cells[c], points::entry, kNormalRow);
        }
        // k is captured by value, so each row's lambda keeps its own number. game is captured by
        // reference, so game must outlive the screen's click handlers.
        r.name.onClick = [&game, k] { wrestlerclick(game, k); };
    }
    ui::Label* headings[] = {&drawValueHeading, &entertainmentHeading, &wagesHeading, &valueHeading};
    const WrestlerRow& top = row(1);
    const ui::Label* columns[] = {&top.pop, &top.ent, &top.wages, &top.value};
    const int headingWidth[] = {960, 1200, 1695, 1695};
    for (int c = 0; c < 4; ++c) {
        // Each heading is first placed at left 0. columnHeading is then given row 1's cell of the
        // same column to set it against.
        headings[c]->placeTwips(0, 735, headingWidth[c], 300);
        ui::style::columnHeading(*headings[c], *columns[c]);
    }

    pagenumber.placeTwips(630, 7350, 5160, 435);
    ui::style::boxedCaption(pagenumber, points::button, ui::colour::blue);
    nextPage.placeTwips(5985, 7350, 5160, 435);
    ui::style::boxedCaption(nextPage, points::button, ui::colour::blue);
    back.placeTwips(630, 7875, ui::grid::width, 540);
    ui::style::menuEntry(back, points::entry, ui::colour::blue);

    viewCombo.onClick = [&game] { chooseview(game); };
    nextPage.onClick = [&game] { nextpage(game); };
    back.onClick = [&game] { backtomain(game); };
}

}  // namespace roster
