/*
 * Holds the main screen's periodic upkeep, where each step walks the player's roster table from
 * row 1, keeps its numbers as text converted through val and text, and reports through the news
 * queue. newsupdate later shows those queued sentences one per call, oldest first, on the news
 * screen. Leaving the game goes through confirmexit, which ends the program by throwing
 * ProgramEnd.
 */
#include "shell/upkeep.h"

#include "contracts/news.h"
#include "game/game.h"
#include "shell/calendar.h"
#include "state/value.h"

namespace shell {

using state::text;
using state::val;

void newsupdate(game::Game& game) {
    auto& s = game.news;
    if (s.newslist.empty()) return;
    s.news.caption = s.newslist.front();
    // Dropping the shown sentence makes the next call show the one after it.
    s.newslist.erase(s.newslist.begin());
    contracts::newsmode(game);
    s.show();
    game.main.hide();
}

void injurychange(game::Game& game) {
    auto& table = game.roster.table;
    for (int i = 1; i < table.count(); ++i) {
        auto& w = table[i];
        double weeks = val(w.injury);
        if (!(weeks > 0)) continue;
        weeks -= 1;
        w.injury = text(weeks);
        // Example: 3 weeks becomes 2 and is reported in the plural, 2 becomes 1 and is reported as
        // "1 week", and 1 becomes 0 and is reported as fit.
        if (weeks == 0)
            contracts::appendnews(game, w.names + " is now fit to wrestle again.");
        else if (weeks > 1)
            contracts::appendnews(game, w.names + " will be fit to wrestle again in " + w.injury + " weeks.");
        else
            contracts::appendnews(game, w.names + " will be fit to wrestle again in " + w.injury + " week.");
    }
}

void paywages(game::Game& game) {
    auto& total = game.world.wagetotal;
    // The total is rebuilt row by row, so it starts from "0" rather than last week's figure.
    total = "0";
    const auto& table = game.roster.table;
    for (int i = 1; i < table.count(); ++i) total = text(val(total) + val(table[i].wages));
    addtobalance(game, -val(total));
    contracts::appendnews(game, "The total amount of wages paid this week was $" + total + ".");
}

void changedrawvalues(game::Game& game) {
    auto& table = game.roster.table;
    for (int i = 1; i < table.count(); ++i) {
        auto& w = table[i];
        if (val(w.pop) >= 97) continue;
        const double morale = val(w.morale);
        // Each rule reads the draw value as the rules before it left it.
        auto raise = [&w](double by) { w.pop = text(val(w.pop) + by); };
        // Morale of exactly 90 falls in neither band, and 80 or below gets no raise here.
        if (morale > 80 && morale < 90) raise(1);
        if (morale > 90) {
            // The checks run in turn on the raised value: a draw of 58 gets 5 to reach 63, then
            // the 60 to 70 check adds 3 more, ending at 66.
            if (val(w.pop) < 60) raise(5);
            if (val(w.pop) >= 60 && val(w.pop) < 70) raise(3);
            if (val(w.pop) >= 70 && val(w.pop) < 80) raise(2);
            if (val(w.pop) >= 80) raise(1);
        }
        // Only morale below 40 lowers the draw, and a draw of 20 or less is not cut.
        if (morale < 40 && val(w.pop) > 20) raise(-3);
    }
}

void confirmexit(game::Game& game) {
    if (game.dialogs.confirm("Are you sure you want to quit Brawlhaven?")) throw game::ProgramEnd{};
}

void closewindow(game::Game& game) {
    // The calendar is empty until a new game or a load has filled it.
    if (calendarOf(game) == Calendar{}) throw game::ProgramEnd{};
    confirmexit(game);
}

}  // namespace shell
