#include "roster/roster_screen.h"

#include "feuds/feud_screen.h"
#include "game/game.h"
#include "roster/roster_views.h"
#include "roster/row_click.h"
#include "state/list.h"
#include "state/value.h"
#include "titles/champion_colours.h"

namespace roster {

namespace points = ui::style::points;

namespace {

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


    for (int k = 1; k <= kRows; ++k) {
        Row r = row(k);
        int top = 1050 + 630 * (k - 1);
        ui::Label* cells[] = {&r.name, &r.pop, &r.ent, &r.wages, &r.value};
        const int left[] = {630, 5565, 6615, 7665, 9450};
        const int width[] = {4845, 960, 960, 1695, 1695};
        for (int c = 0; c < 5; ++c) {
            cells[c]->placeTwips(left[c], top, width[c], 540);
            ui::style::tableCell(*cells[c], points::entry, kNormalRow);
        }
        r.name.onClick = [&game, k] { wrestlerclick(game, k); };
    }
    ui::Label* headings[] = {&drawValueHeading, &entertainmentHeading, &wagesHeading, &valueHeading};
    const ui::Label* columns[] = {&pop1, &ent1, &wages1, &value1};
    const int headingWidth[] = {960, 1200, 1695, 1695};
    for (int c = 0; c < 4; ++c) {
        headings[c]->placeTwips(0, 735, headingWidth[c], 300);
        ui::style::columnHeading(*headings[c], *columns[c]);
    }

    pagenumber.placeTwips(630, 7350, 5160, 435);
    ui::style::boxedCaption(pagenumber, points::button, ui::colour::blue);
    nextPage.placeTwips(5985, 7350, 5160, 435);
    ui::style::boxedCaption(nextPage, points::button, ui::colour::blue);
    back.placeTwips(630, 7875, 10515, 540);
    ui::style::menuEntry(back, points::entry, ui::colour::blue);

    viewCombo.onClick = [&game] { chooseview(game); };
    nextPage.onClick = [&game] { nextpage(game); };
    back.onClick = [&game] { backtomain(game); };
}

void showroster(game::Game& game) {
    pagefill(game);
    game.roster.show();
    game.main.hide();
}

void firstpage(game::Game& game) {
    RosterScreen& r = game.roster;
    r.firstnum = "0";
    r.page = "1";
    r.pagenumber.caption = "Page 1";
}

void clearview(game::Game& game) {
    RosterScreen& r = game.roster;
    for (auto* list : {&r.viewNames, &r.viewPop, &r.viewEnt, &r.viewWages, &r.viewValues}) list->clear();
}

void pagefill(game::Game& game) {
    RosterScreen& r = game.roster;
    firstpage(game);
    clearview(game);
    r.viewCombo.text = "View All";
    r.viewCombo.index = 0;
    for (int i = 1; i < r.table.count(); ++i) listrow(game, i);
    fillrows(game);
    injurycheck(game);
}

void clearstats(game::Game& game) {
    for (int k = 1; k <= kRows; ++k) {
        auto r = game.roster.row(k);
        for (ui::Label* l : {&r.name, &r.pop, &r.ent, &r.wages, &r.value}) l->caption.clear();
    }
}

void fillrows(game::Game& game) {
    RosterScreen& s = game.roster;
    int first = static_cast<int>(state::val(s.firstnum));
    for (int k = 1; k <= kRows; ++k) {
        auto r = s.row(k);
        int i = first + k - 1;
        r.name.caption = state::itemAt(s.viewNames, i);
        r.pop.caption = state::itemAt(s.viewPop, i);
        r.ent.caption = state::itemAt(s.viewEnt, i);
        r.wages.caption = state::itemAt(s.viewWages, i);
        r.value.caption = state::itemAt(s.viewValues, i);
    }
}

void injurycheck(game::Game& game) {
    titles::showchampions(game);
    RosterScreen& s = game.roster;
    // The placeholder row takes part: a shown name equal to it is black when it is injured.
    for (const Wrestler& w : s.table) {
        if (!(state::val(w.injury) > 0)) continue;
        for (int k = 1; k <= kRows; ++k) {
            ui::Label& name = s.row(k).name;
            // A blank row shows no wrestler, whatever the table holds.
            if (!name.caption.empty() && name.caption == w.names) name.backColour = kInjuredRow;
        }
    }
}

void nextpage(game::Game& game) {
    RosterScreen& s = game.roster;
    clearstats(game);
    s.firstnum = state::text(state::val(s.firstnum) + 10);
    s.page = state::text(state::val(s.page) + 1);
    s.pagenumber.caption = "Page " + s.page;
    fillrows(game);
    injurycheck(game);
    if (!s.row(1).name.caption.empty()) return;
    firstpage(game);
    fillrows(game);
    injurycheck(game);
}

void backtomain(game::Game& game) {
    if (game.main.booking == "f" && game.feuds.numtochoose != game.feuds.numchosen) {
        game.dialogs.inform("You must finish choosing the feud.");
        return;
    }
    game.main.show();
    game.roster.hide();
}

}  // namespace roster
