#include "otherrosters/other_rosters_screen.h"

#include "game/game.h"
#include "otherrosters/outside_profile.h"
#include "otherrosters/pages.h"
#include "ui/style.h"
#include "otherrosters/outside_profile_screen.h"
#include "state/value.h"

namespace otherrosters {

OtherRostersScreen::Row OtherRostersScreen::row(int k) {
    if (k < 1 || k > kRows) throw std::out_of_range("other rosters row " + state::text(k));
    return rows_[k - 1];
}

OtherRostersScreen::OtherRostersScreen(game::Game& game) : ui::Screen(game.desktop, "Form28") {
    rosterHeading.placeTwips(-2205, 105, 10830, 540);
    ui::style::boxedCaption(rosterHeading, ui::style::points::button, ui::colour::darkBlue);
    rosterHeading.align = ui::Align::Right;
    rosterHeading.border = true;

    for (int k = 1; k <= kRows; ++k) {
        Row r = row(k);
        const int top = 1050 + 630 * (k - 1);
        ui::Label* cells[] = {&r.name, &r.pop, &r.ent, &r.wages, &r.value};
        const int left[] = {630, 5565, 6615, 7665, 9450};
        const int width[] = {4845, 960, 960, 1695, 1695};
        for (int c = 0; c < 5; ++c) {
            cells[c]->placeTwips(left[c], top, width[c], 540);
            ui::style::tableCell(*cells[c], ui::style::points::button, ui::colour::blue);
            cells[c]->wordWrap = false;
        }
        r.name.onClick = [&game, k] { rowclick(game, k); };
    }
    ui::Label* headings[] = {&drawValueHeading, &entertainmentHeading, &wagesHeading, &valueHeading};
    const Row top = row(1);
    const ui::Label* columns[] = {&top.pop, &top.ent, &top.wages, &top.value};
    const int headingWidth[] = {960, 1200, 1695, 1695};
    for (int c = 0; c < 4; ++c) {
        headings[c]->placeTwips(0, 735, headingWidth[c], 225);
        ui::style::columnHeading(*headings[c], *columns[c]);
    }

    pagenumber.placeTwips(630, 7350, 5265, 540);
    previousPage.placeTwips(6000, 7350, 2520, 540);
    nextPage.placeTwips(8625, 7350, 2520, 540);
    back.placeTwips(630, 7980, 10515, 540);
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
