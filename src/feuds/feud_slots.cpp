#include "feuds/feud_slots.h"

#include <algorithm>
#include <set>

#include "feuds/feud_screen.h"
#include "game/game.h"
#include "roster/pages.h"
#include "roster/roster_screen.h"
#include "state/value.h"

namespace feuds {

namespace {

// Removes the members of an ended feud: they stand together, so all of them
// go at one position; other feuds keep their order.
void takeofflist(std::vector<std::string>& list, const FeudScreen::Slot& s) {
    for (size_t p = 0; p < list.size(); ++p) {
        auto removeIf = [&](const std::string& member) {
            if (p < list.size() && list[p] == member) list.erase(list.begin() + static_cast<long>(p));
        };
        removeIf(s.a);
        removeIf(s.b);
        if (!s.c.empty()) removeIf(s.c);
        if (!s.d.empty()) removeIf(s.d);
    }
}

// Distinct ring names on the roster not yet in a feud.
int freewrestlers(game::Game& game) {
    const auto& feuding = game.feuds.feudList;
    std::set<std::string> free;
    const auto& table = game.roster.table;
    for (int i = 1; i < table.count(); ++i) {
        const std::string& name = table[i].names;
        if (!name.empty() && std::find(feuding.begin(), feuding.end(), name) == feuding.end()) free.insert(name);
    }
    return static_cast<int>(free.size());
}

}  // namespace

void openfeuds(game::Game& game) {
    game.feuds.show();
    game.main.hide();
}

void endfeud(game::Game& game, int n) {
    if (!game.dialogs.confirm("End this feud?")) return;
    FeudScreen& f = game.feuds;
    FeudScreen::Slot s = f.slot(n);
    s.heading.caption.clear();
    s.heat.setWidth(0);
    takeofflist(f.feudList, s);
    for (std::string* m : {&s.a, &s.b, &s.c, &s.d}) m->clear();
    s.heat.setColour(kRising);
}

void startfeud(game::Game& game, int wrestlers) {
    FeudScreen& f = game.feuds;
    bool free = false;
    for (int n = 1; n <= kSlots; ++n) free = free || f.slot(n).heading.caption.empty();
    if (!free) {
        game.dialogs.inform("You will have to end a feud to start another.");
        return;
    }
    // A pick that cannot be completed would hold the player on the roster screen.
    if (freewrestlers(game) < wrestlers) {
        game.dialogs.inform("There are not enough wrestlers outside a feud to start this feud.");
        return;
    }
    f.numtochoose = state::text(wrestlers);
    f.numchosen = "0";
    game.main.booking = "f";
    displayroster(game);
    game.roster.show();
    f.hide();
    game.dialogs.inform(wrestlers == 2 ? "Choose the 2 wrestlers to be involved in the feud."
                                       : "Choose the 4 wrestlers to be involved in the feud.");
}

void displayroster(game::Game& game) { roster::pagefill(game); }

}  // namespace feuds
