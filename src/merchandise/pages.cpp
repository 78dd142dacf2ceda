#include "merchandise/pages.h"

#include <algorithm>

#include "game/game.h"
#include "merchandise/merchandise_screen.h"
#include "state/list.h"
#include "state/value.h"

namespace merchandise {

namespace {

// The four commands are off while a pick list is open; the order buttons never are.
void choosing(MerchandiseScreen& s, bool on) {
    for (ui::Label* c : {&s.addLine, &s.removeLine, &s.back, &s.nextPage}) c->enabled = !on;
}

void setorder(game::Game& game, int k, double by) {
    MerchandiseScreen& s = game.merchandise;
    MerchandiseScreen::Row r = s.row(k);
    state::add(r.items, by);
    r.spent.caption = state::text(state::val(r.items) * 4);
    const int line = state::whole(state::val(s.topspacenum) + k - 1);
    // A shown subject always stands for a line; the check keeps a stale row harmless.
    if (line < 0 || line >= static_cast<int>(s.items.size())) return;
    s.items[line] = r.items;
    s.spent[line] = r.spent.caption;
}

bool contains(const std::vector<std::string>& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

}  // namespace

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
    fillmerchandisepage(game, state::whole(state::val(s.topspacenum) + 10));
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
