#include "merchandise/merchandise_screen.h"

#include <stdexcept>

#include "game/game.h"
#include "merchandise/pages.h"
#include "state/list.h"
#include "state/value.h"
#include "ui/style.h"

namespace merchandise {

namespace {

namespace points = ui::style::points;

// The subject column, where the pick lists open too: as wide as the cells, so
// the lists show whole names.
constexpr int kSubjectLeft = 735, kSubjectWidth = 4845;

}  // namespace

MerchandiseScreen::Row MerchandiseScreen::row(int k) {
    if (k < 1 || k > kRows) throw std::out_of_range("merchandise row " + state::text(k));
    return rows_[k - 1];
}

MerchandiseScreen::MerchandiseScreen(game::Game& game) : ui::Screen(game.desktop, "Form26") {
    heading.placeTwips(-420, 105, 6945, 540);
    ui::style::menuEntry(heading, points::entry);
    heading.align = ui::Align::Right;

    for (int k = 1; k <= kRows; ++k) {
        Row r = row(k);
        const int top = 1260 + 630 * (k - 1);
        r.space.placeTwips(kSubjectLeft, top, kSubjectWidth, 540);
        r.madeDollar.placeTwips(5670, top, 330, 540);
        r.made.placeTwips(5985, top, 2010, 540);
        r.spentDollar.placeTwips(8085, top, 330, 540);
        r.spent.placeTwips(8400, top, 2010, 540);
        for (ui::Label* cell : {&r.space, &r.madeDollar, &r.made, &r.spentDollar, &r.spent})
            ui::style::tableCell(*cell, points::button, ui::colour::blue);
        for (ui::Label* dollar : {&r.madeDollar, &r.spentDollar}) dollar->align = ui::Align::Right;
        for (ui::Label* amount : {&r.made, &r.spent}) amount->align = ui::Align::Left;
        r.orderDown.placeTwips(10500, top, 330, 540);
        r.orderUp.placeTwips(10920, top, 330, 540);
        r.orderDown.onClick = [&game, k] { orderdown(game, k); };
        r.orderUp.onClick = [&game, k] { orderup(game, k); };
    }
    const Row top = row(1);
    madeHeading.placeTwips(0, 945, 1905, 225);
    ui::style::columnHeading(madeHeading, top.madeDollar, top.made);
    spentHeading.placeTwips(0, 945, 2115, 225);
    ui::style::columnHeading(spentHeading, top.spentDollar, top.spent);

    for (ui::ListBox* l : {&addtolist, &removefromlist}) {
        l->placeTwips(kSubjectLeft, 4935, kSubjectWidth, 2340);
        l->font.points = points::entry;
        l->visible = false;
    }

    addLine.placeTwips(735, 7560, 2220, 540);
    removeLine.placeTwips(3045, 7560, 2220, 540);
    back.placeTwips(5355, 7560, 2955, 540);
    nextPage.placeTwips(8400, 7560, 2850, 540);
    for (ui::Label* c : {&addLine, &removeLine, &back, &nextPage}) ui::style::menuEntry(*c, points::entry);

    addLine.onClick = [&game] { openaddlist(game); };
    removeLine.onClick = [&game] { openremovelist(game); };
    addtolist.onClick = [&game] { addpicked(game); };
    removefromlist.onClick = [&game] { removepicked(game); };
    nextPage.onClick = [&game] { nextpage(game); };
    back.onClick = [&game] {
        game.main.show();
        game.merchandise.hide();
    };
}

}  // namespace merchandise
