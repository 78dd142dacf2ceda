/*
 * Runs the yearly retirement pass. Every retire count in the player's table and in all four source
 * rosters drops by one. Wrestlers at zero may then retire, and all retiring names are removed from
 * every table at the end. The leaver list is rebuilt from empty and then feeds the removal, so its
 * order follows the order in which tables are examined.
 */
#include "market/retirements.h"

#include <algorithm>
#include <vector>

#include "contracts/news.h"
#include "game/game.h"
#include "market/departures.h"
#include "market/news_lines.h"
#include "shell/settings.h"
#include "state/value.h"

namespace market {

namespace {

void countdown(std::string& retire) {
    const double years = state::val(retire);
    // Zero and below stay as they are; a count of 3 becomes the text of 2.
    if (years > 0) retire = state::text(years - 1);
}

bool pending(const game::Game& game, const std::string& name) {
    const auto& queue = game.negotiation.ringnames;
    return std::find(queue.begin(), queue.end(), name) != queue.end();
}

// A wrestler at "0" who is not waiting to join retires on a 1 in 3.
void decide(game::Game& game, const std::string& name, const std::string& retire, bool isPending) {
    // The die is drawn only for a wrestler at "0" who is not pending, so the others use no
    // randomness.
    if (retire != "0" || isPending || game.dice.draw(3) != 1) return;
    game.main.leaverList.push_back(name);
    contracts::appendnews(game, kRetiresNews, contracts::about(name));
}

}  // namespace

void retirements(game::Game& game) {
    auto& world = game.world;
    auto& table = game.roster.table;
    game.main.leaverList.clear();

    // Counting down first lets a wrestler at 1 reach 0 and retire in the same pass.
    for (int i = 1; i < table.count(); ++i) countdown(table[i].retire);
    for (shell::SourceRoster* source : {&world.wcw, &world.wwf, &world.ecw, &world.other})
        for (int i = 1; i < source->count(); ++i) countdown((*source)[i].retire);

    for (int i = 1; i < table.count(); ++i)
        decide(game, table[i].names, table[i].retire, pending(game, table[i].names));
    std::vector<shell::SourceRoster*> examined;
    if (shell::SourceRoster* rival = world.rivalRoster()) examined.push_back(rival);
    examined.push_back(&world.ecw);
    examined.push_back(&world.other);
    for (shell::SourceRoster* source : examined)
        for (int i = 1; i < source->count(); ++i) {
            const auto& row = (*source)[i];
            // A source row also counts as pending under its second ring name, which the
            // negotiation queue may hold instead.
            decide(game, row.names, row.retire, pending(game, row.names) || pending(game, row.alterego));
        }

    // Each table on its own: a name's removal never touches another table.
    removeAllNamed(table, game.main.leaverList);
    for (shell::SourceRoster* source : {&world.wcw, &world.wwf, &world.ecw, &world.other})
        removeAllNamed(*source, game.main.leaverList);
}

}  // namespace market
