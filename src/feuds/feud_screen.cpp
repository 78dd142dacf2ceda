#include "feuds/feud_screen.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "game/game.h"
#include "roster/roster_screen.h"
#include "state/value.h"
#include "ui/style.h"

namespace feuds {

namespace {

constexpr int kBarHeight = 540;

void button(ui::Label& l, int left, int top) {
    l.placeTwips(left, top, 4845, 540);
    ui::style::boxedCaption(l, ui::style::points::entry);
}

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

HeatBar::HeatBar(ui::Screen& s, std::string name, int left, int top)
    : ui::Shape(s, std::move(name)), left_(left), top_(top) {
    filled = true;
    borderWidth = 0;
    setColour(kRising);
    setWidth(15);
}

void HeatBar::setWidth(int twips) {
    width_ = twips;
    placeTwips(left_, top_, std::max(0, twips), kBarHeight);
}

FeudScreen::FeudScreen(game::Game& game) : ui::Screen(game.desktop, "Form11") {
    title.placeTwips(0, 105, 5160, 540);
    ui::style::menuEntry(title);
    title.align = ui::Align::Right;

    ui::Label* frames[] = {&slot1Frame, &slot2Frame, &slot3Frame, &slot4Frame, &slot5Frame};
    for (int n = 1; n <= kSlots; ++n) {
        Slot s = slot(n);
        s.heading.placeTwips(735, 735 + 1260 * (n - 1), 10515, 540);
        ui::style::boxedCaption(s.heading, ui::style::points::entry, ui::colour::blue);
        s.heading.onClick = [&game, n] { endfeud(game, n); };
        ui::Label& frame = *frames[n - 1];
        frame.placeTwips(735, 1260 + 1260 * (n - 1), 10515, kBarHeight);
        frame.transparent = false;
        frame.backColour = ui::colour::white;
        frame.border = true;
    }
    // Only the second frame ends its feud; the others take no click.
    slot2Frame.onClick = [&game] { endfeud(game, 2); };

    button(heading, 735, 7245);
    button(newTagFeud, 735, 7875);
    button(endFeud, 6405, 7245);
    button(back, 6405, 7875);
    heading.onClick = [&game] { startfeud(game, 2); };
    newTagFeud.onClick = [&game] { startfeud(game, 4); };
    endFeud.onClick = [&game] { game.dialogs.inform("Click on a feud to end."); };
    back.onClick = [&game] {
        game.main.show();
        game.feuds.hide();
    };
}

FeudScreen::Slot FeudScreen::slot(int n) {
    switch (n) {
    case 1: return {feudheading1, feud1a, feud1b, feud1c, feud1d, heat1};
    case 2: return {feudheading2, feud2a, feud2b, feud2c, feud2d, heat2};
    case 3: return {feudheading3, feud3a, feud3b, feud3c, feud3d, heat3};
    case 4: return {feudheading4, feud4a, feud4b, feud4c, feud4d, heat4};
    case 5: return {feudheading5, feud5a, feud5b, feud5c, feud5d, heat5};
    }
    throw std::out_of_range("no feud slot " + state::text(n));
}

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
