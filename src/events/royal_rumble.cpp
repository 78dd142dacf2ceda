/*
 * Runs the Royal Rumble: the set-up screen collects up to thirty fit wrestlers, then the rumble is
 * simulated and told line by line into the night's match8 commentary. Entrants come in at random
 * from the selected list. After each entry up to two random eliminations happen; once all have
 * entered, eliminations continue until one man is left. The entry and elimination orders are kept
 * as lists on the rumble screen. The three context builders supply the names and running numbers
 * that expand fills into the line templates.
 */
#include "events/royal_rumble.h"

#include <string>
#include <string_view>
#include <vector>

#include "events/royal_rumble_lines.h"
#include "game/game.h"
#include "matches/engine/lines.h"
#include "state/value.h"

namespace events {

using matches::expand;
using matches::LineContext;

namespace {

// Each line is expanded immediately, so later changes to the context do not alter lines already
// said.
void say(game::Game& game, std::string_view line, const LineContext& context = {}) {
    game.night.match8.push_back(expand(line, context));
}

// The next entrant, drawn from those still to enter: numbered in the order
// of entry and put into the ring.
LineContext entry(game::Game& game) {
    auto& r = game.rumble;
    auto& selected = r.selectedList.items;
    // Uniform over the names still waiting; the draw of 1 to size is shifted to a 0-based index.
    const std::string name = selected[game.dice.draw(static_cast<int>(selected.size())) - 1];
    // The number is one more than the entries so far, so the first entrant is number 1.
    LineContext c = rumbleEntryContext(name, r.entryOrderList.items.size() + 1);
    r.entryOrderList.items.push_back(expand(kRumbleEntryLine, c));
    r.ringList.push_back(name);
    // Removes by name, which also removes any other copy of the same name from the waiting list.
    std::erase(selected, name);
    return c;
}

// True on a draw of 1 out of 2, an even chance.
bool coin(game::Game& game) { return game.dice.draw(2) == 1; }

void startrumble(game::Game& game) {
    auto& r = game.rumble;
    game.dialogs.inform("All wrestlers in this year's Royal Rumble have now been chosen.");
    game.venue.show();
    r.hide();
    r.showResults();
    // Set before the rumble runs, marking that tonight's results lead to the rumble's own results.
    r.heldTonight = true;
    royalrumble(game);
}

}  // namespace

// Matches the exact caption, e.g. "Royal Rumble 1998" when main's year is "1998".
bool royalrumbletonight(game::Game& game) { return game.show.ppvCaption.caption == "Royal Rumble " + game.main.year; }

bool rumblemonthsunday(game::Game& game) {
    const auto& m = game.main;
    return m.day == "Sunday" && m.month == "January" && game.world.federation == "WWF";
}

void royalrumblesetup(game::Game& game) {
    auto& r = game.rumble;
    r.showSetup();
    r.availableList.items.clear();
    r.availableList.index = -1;
    r.selectedList.items.clear();
    r.chosenCount.caption = "0";
    const auto& table = game.roster.table;
    // Starts at row 1, so row 0 of the roster table is never offered; only wrestlers whose injury
    // is "0" are listed.
    for (int i = 1; i < table.count(); ++i)
        if (table[i].injury == "0") r.availableList.items.push_back(table[i].names);
    r.show();
}

void pickentrant(game::Game& game) {
    auto& r = game.rumble;
    auto& available = r.availableList;
    // With nothing validly selected, no name moves, but the check below still runs.
    if (available.index >= 0 && available.index < static_cast<int>(available.items.size())) {
        const std::string name = available.items[available.index];
        r.selectedList.items.push_back(name);
        std::erase(available.items, name);
        available.index = -1;
        state::add(r.chosenCount.caption, 1);
    }
    // The rumble starts at the thirtieth pick, or as soon as the available list is empty, even
    // with no selected entrant.
    if (r.chosenCount.caption == "30" || available.items.empty()) startrumble(game);
}

void royalrumble(game::Game& game) {
    auto& r = game.rumble;
    r.ringList.clear();
    r.entryOrderList.items.clear();
    r.eliminationOrderList.items.clear();
    // "None" stays as the result when there are no entrants.
    r.winnerName.caption = "None";
    const auto& selected = r.selectedList.items;
    // With no entrant there is no rumble to tell, and no winner.
    if (selected.empty()) return;

    for (std::string_view line : kRumbleOpening) say(game, line);
    say(game, kRumbleFirstEntrant, entry(game));
    // A lone entrant wins unopposed.
    if (!selected.empty()) {
        say(game, kRumbleSecondDraw);
        say(game, kRumbleSecondEntrant, entry(game));
        say(game, kRumbleUnderway);
    }
    while (!selected.empty()) {
        say(game, kRumbleEntrant, entry(game));
        // Each of the two tries succeeds on an even chance but is skipped by elimination while
        // fewer than two men are in the ring.
        if (coin(game)) elimination(game);
        if (coin(game)) elimination(game);
    }
    say(game, kRumbleAllIn);
    while (r.ringList.size() > 1) elimination(game);

    r.winnerName.caption = r.ringList.front();
    say(game, kRumbleWinner, rumbleWinnerContext(r.winnerName.caption));
}

void elimination(game::Game& game) {
    auto& r = game.rumble;
    auto& ring = r.ringList;
    if (ring.size() < 2) return;
    // Draws uniformly from the ring as it stands at each call.
    auto drawn = [&game, &ring] { return ring[game.dice.draw(static_cast<int>(ring.size())) - 1]; };
    const std::string loser = drawn();
    // The loser leaves the ring before the eliminator is drawn, so a man is never his own
    // eliminator, and with two men the eliminator is the other one.
    std::erase(ring, loser);
    const LineContext c = rumbleEliminationContext(loser, drawn(), r.eliminationOrderList.items.size() + 1);
    r.eliminationOrderList.items.push_back(expand(kRumbleEliminationLine, c));
    say(game, kRumbleEliminated, c);
}

LineContext rumbleEntryContext(const std::string& name, std::size_t number) {
    LineContext c;
    c.name = name;
    // The number is written through state::text as the line's k field, e.g. entry 12 shows as
    // "12".
    c.k = state::text(static_cast<double>(number));
    return c;
}

LineContext rumbleEliminationContext(const std::string& loser, const std::string& eliminator, std::size_t number) {
    LineContext c;
    c.loser = loser;
    c.eliminator = eliminator;
    c.k = state::text(static_cast<double>(number));
    return c;
}

LineContext rumbleWinnerContext(const std::string& winner) {
    LineContext c;
    c.winner = winner;
    return c;
}

}  // namespace events
