#include "merchandise/merchandise_screen.h"

#include <algorithm>
#include <stdexcept>

#include "game/game.h"
#include "state/list.h"
#include "state/value.h"
#include "ui/style.h"

namespace merchandise {

namespace {

namespace points = ui::style::points;

// The four commands are off while a pick list is open; the order buttons never are.
void choosing(MerchandiseScreen& s, bool on) {
    for (ui::Label* c : {&s.addLine, &s.removeLine, &s.back, &s.nextPage}) c->enabled = !on;
}

void setorder(game::Game& game, int k, double by) {
    MerchandiseScreen& s = game.merchandise;
    MerchandiseScreen::Row r = s.row(k);
    r.items = state::text(state::val(r.items) + by);
    r.spent.caption = state::text(state::val(r.items) * 4);
    const size_t line = static_cast<size_t>(state::val(s.topspacenum)) + k - 1;
    // A shown subject always stands for a line; the check keeps a stale row harmless.
    if (line >= s.items.size()) return;
    s.items[line] = r.items;
    s.spent[line] = r.spent.caption;
}

bool contains(const std::vector<std::string>& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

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
        r.space.placeTwips(735, top, 4845, 540);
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

    addtolist.placeTwips(735, 4935, 2220, 2340);
    removefromlist.placeTwips(3045, 4935, 2220, 2340);
    for (ui::ListBox* l : {&addtolist, &removefromlist}) {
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

void openmerchandise(game::Game& game) {
    fillmerchandisepage(game, 0);
    game.merchandise.show();
    game.main.hide();
}

void fillmerchandisepage(game::Game& game, int first) {
    MerchandiseScreen& s = game.merchandise;
    s.topspacenum = state::text(first);
    for (int k = 1; k <= kRows; ++k) {
        MerchandiseScreen::Row r = s.row(k);
        const int line = first + k - 1;
        r.space.caption = state::itemAt(s.spaces, line);
        r.made.caption = state::itemAt(s.made, line);
        r.spent.caption = state::itemAt(s.spent, line);
        r.items = state::itemAt(s.items, line);
    }
}

void nextpage(game::Game& game) {
    MerchandiseScreen& s = game.merchandise;
    fillmerchandisepage(game, static_cast<int>(state::val(s.topspacenum)) + 10);
    if (s.space1.caption.empty()) fillmerchandisepage(game, 0);
}

void orderup(game::Game& game, int k) {
    if (game.merchandise.row(k).space.caption.empty()) return;
    setorder(game, k, 100);
}

void orderdown(game::Game& game, int k) {
    const std::string& spent = game.merchandise.row(k).spent.caption;
    if (spent.empty() || spent == "0") return;
    setorder(game, k, -100);
}

void openaddlist(game::Game& game) {
    MerchandiseScreen& s = game.merchandise;
    const auto& table = game.roster.table;
    std::vector<std::string>& list = s.addtolist.items;
    list.assign({"None"});
    for (int r = 1; r < table.count(); ++r)
        if (!contains(s.spaces, table[r].names)) list.push_back(table[r].names);
    // Groups are listed once, and never under a name the list or the table already has.
    auto addgroups = [&](std::string roster::Wrestler::*column) {
        for (int r = 1; r < table.count(); ++r) {
            const std::string& group = table[r].*column;
            if (group != "no" && !contains(s.spaces, group) && !contains(list, group)) list.push_back(group);
        }
    };
    addgroups(&roster::Wrestler::faction);
    addgroups(&roster::Wrestler::tagteam);
    s.addtolist.index = -1;
    s.addtolist.visible = true;
    choosing(s, true);
}

void addpicked(game::Game& game) {
    MerchandiseScreen& s = game.merchandise;
    const std::string picked = s.addtolist.item(s.addtolist.index);
    if (picked != "None") {
        s.spaces.push_back(picked);
        s.spent.push_back("0");
        s.made.push_back("0");
        s.items.push_back("0");
        fillmerchandisepage(game, 0);
    }
    s.addtolist.visible = false;
    choosing(s, false);
}

void openremovelist(game::Game& game) {
    MerchandiseScreen& s = game.merchandise;
    // An empty table has nothing to remove, and a list without entries could never be closed.
    if (s.spaces.empty()) return;
    s.removefromlist.items = s.spaces;
    s.removefromlist.index = -1;
    s.removefromlist.visible = true;
    choosing(s, true);
}

void removepicked(game::Game& game) {
    MerchandiseScreen& s = game.merchandise;
    const std::string picked = s.removefromlist.item(s.removefromlist.index);
    const auto at = std::find(s.spaces.begin(), s.spaces.end(), picked);
    if (at != s.spaces.end()) {
        const auto i = at - s.spaces.begin();
        for (std::vector<std::string>* column : {&s.spaces, &s.made, &s.spent, &s.items})
            if (i < static_cast<long>(column->size())) column->erase(column->begin() + i);
    }
    s.removefromlist.visible = false;
    choosing(s, false);
    fillmerchandisepage(game, 0);
}

}  // namespace merchandise
