/*
 * Builds the other rosters screen's layout in twips and wires its clicks. A wrestler's name opens
 * his profile, the two page buttons page through whichever roster the heading names, and Back
 * returns to the main screen. The page functions in pages.cpp update the screen's page state.
 */
#include "otherrosters/other_rosters_screen.h"

#include "game/game.h"
#include "otherrosters/outside_profile.h"
#include "otherrosters/pages.h"
#include "ui/style.h"
#include "otherrosters/outside_profile_screen.h"

namespace otherrosters {

OtherRostersScreen::OtherRostersScreen(game::Game& game) : ui::Screen(game.desktop, "Form28") {
    rosterHeading.placeTwips(-2205, 105, 10830, 540);
    ui::style::boxedCaption(rosterHeading, ui::style::points::button, ui::colour::darkBlue);
    rosterHeading.align = ui::Align::Right;
    rosterHeading.border = true;

    // Rows sit 630 twips apart from 1050, so row 10 starts at 6720 and ends at 7260, above the
    // page labels at 7350.
    for (int k = 1; k <= kRows; ++k) {
        roster::WrestlerRow& r = row(k);
        const int top = 1050 + 630 * (k - 1);
        ui::placeTwips({{r.name, 630, top, 4845, 540},
                        {r.pop, 5565, top, 960, 540},
                        {r.ent, 6615, top, 960, 540},
                        {r.wages, 7665, top, 1695, 540},
                        {r.value, 9450, top, 1695, 540}});
        for (ui::Label* cell : {&r.name, &r.pop, &r.ent, &r.wages, &r.value}) {
            ui::style::tableCell(*cell, ui::style::points::button, ui::colour::blue);
            cell->wordWrap = false;
        }
        // k is copied into the lambda, so each name cell opens the row it sits in; rowclick
        // ignores an empty row.
        r.name.onClick = [&game, k] { rowclick(game, k); };
    }
    // Headings are sized here with left 0 and then given to columnHeading with the row-1 cell of
    // their column.
    ui::placeTwips({{drawValueHeading, 0, 735, 960, 225},
                    {entertainmentHeading, 0, 735, 1200, 225},
                    {wagesHeading, 0, 735, 1695, 225},
                    {valueHeading, 0, 735, 1695, 225}});
    const roster::WrestlerRow& top = row(1);
    ui::style::columnHeading(drawValueHeading, top.pop);
    ui::style::columnHeading(entertainmentHeading, top.ent);
    ui::style::columnHeading(wagesHeading, top.wages);
    ui::style::columnHeading(valueHeading, top.value);

    pagenumber.placeTwips(630, 7350, 5265, 540);
    previousPage.placeTwips(6000, 7350, 2520, 540);
    nextPage.placeTwips(8625, 7350, 2520, 540);
    // Back spans the grid's full width on its own line below the page labels.
    back.placeTwips(630, 7980, ui::grid::width, 540);
    for (ui::Label* l : {&pagenumber, &previousPage, &nextPage, &back})
        ui::style::boxedCaption(*l, ui::style::points::entry, ui::colour::darkBlue);

    previousPage.onClick = [&game] { previouspage(game); };
    nextPage.onClick = [&game] { nextpage(game); };
    back.onClick = [&game] {
        game.main.show();
        game.otherRosters.hide();
    };
}

}  // namespace otherrosters
