/*
 * Fills and pages the roster screen. The view lists hold one entry per wrestler, and the label
 * rows show a window of them starting at firstnum. pagefill goes back to page 1, rebuilds the
 * lists through listrow, then fills the rows and their injury colours. nextpage moves the window
 * ten entries on and wraps to page 1 when the new page starts blank.
 */
#include "roster/pages.h"

#include "game/game.h"
#include "roster/roster_screen.h"
#include "roster/roster_views.h"
#include "state/list.h"
#include "state/value.h"
#include "titles/champion_colours.h"

namespace roster {

void showroster(game::Game& game) {
    pagefill(game);
    game.roster.show();
    game.main.hide();
}

void firstpage(game::Game& game) {
    RosterScreen& r = game.roster;
    // firstnum and page are kept as text and changed through the state layer's values.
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
    // Starting at 1 leaves table row 0 out of the view lists.
    for (int i = 1; i < r.table.count(); ++i) listrow(game, i);
    fillrows(game);
    injurycheck(game);
}

void clearstats(game::Game& game) {
    for (int k = 1; k <= kRows; ++k) {
        auto& r = game.roster.row(k);
        for (ui::Label* l : {&r.name, &r.pop, &r.ent, &r.wages, &r.value}) l->caption.clear();
    }
}

void fillrows(game::Game& game) {
    RosterScreen& s = game.roster;
    // firstnum is a zero-based index into the view lists: at 10, label row 1 shows entry 10 and
    // row k shows entry 9 + k.
    int first = state::whole(state::val(s.firstnum));
    for (int k = 1; k <= kRows; ++k) {
        auto& r = s.row(k);
        int i = first + k - 1;
        r.name.caption = state::itemAt(s.viewNames, i);
        r.pop.caption = state::itemAt(s.viewPop, i);
        r.ent.caption = state::itemAt(s.viewEnt, i);
        r.wages.caption = state::itemAt(s.viewWages, i);
        r.value.caption = state::itemAt(s.viewValues, i);
    }
}

void injurycheck(game::Game& game) {
    // showchampions runs first, so the injured colour set below is written after it.
    titles::showchampions(game);
    RosterScreen& s = game.roster;
    // The placeholder row takes part: a shown name equal to it is black when it is injured.
    for (const Wrestler& w : s.table) {
        if (!injured(w)) continue;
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
    state::add(s.firstnum, 10);
    state::add(s.page, 1);
    s.pagenumber.caption = "Page " + s.page;
    fillrows(game);
    injurycheck(game);
    // A blank first row after the move means the window ran past the lists, so paging wraps back
    // to page 1.
    if (!s.row(1).name.caption.empty()) return;
    firstpage(game);
    fillrows(game);
    injurycheck(game);
}

void backtomain(game::Game& game) {
    // While booking is "f" and not every feud is chosen, the roster stays up and the player gets a
    // message.
    if (game.main.booking == "f" && game.feuds.numtochoose != game.feuds.numchosen) {
        game.dialogs.inform("You must finish choosing the feud.");
        return;
    }
    game.main.show();
    game.roster.hide();
}

}  // namespace roster
