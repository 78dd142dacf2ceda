#include "market/signings.h"

#include "game/game.h"
#include "market/rows.h"
#include "shell/calendar.h"
#include "state/value.h"

namespace market {

namespace {

struct Pending {
    std::string ringname, fee, wage, role, expiry;
};

// The roster record of a newcomer: the agreed terms over his source row.
roster::Wrestler joiner(const shell::SourceWrestler& row, const Pending& p) {
    roster::Wrestler w = rosterrow(row, p.expiry, "75");
    w.names = p.ringname;
    w.wages = p.wage;
    w.roles = p.role;
    return w;
}

std::string front(const std::vector<std::string>& list) { return list.empty() ? std::string() : list.front(); }

void popFront(std::vector<std::string>& list) {
    if (!list.empty()) list.erase(list.begin());
}

}  // namespace

void newsignings(game::Game& game) {
    auto& queue = game.negotiation;
    auto& world = game.world;
    while (!queue.ringnames.empty()) {
        const Pending p{front(queue.ringnames), front(queue.values), front(queue.weeklywages), front(queue.roles),
                        front(queue.contractdate)};
        // The fee is owed whether or not he can still be found.
        shell::addtobalance(game, -state::val(p.fee));
        // Row 0 is each roster's placeholder and is never taken.
        for (shell::SourceRoster* source : {&world.wcw, &world.wwf, &world.ecw, &world.other}) {
            for (int i = 1; i < source->count(); ++i) {
                const auto& row = (*source)[i];
                if (row.names != p.ringname && row.alterego != p.ringname) continue;
                game.roster.table.append(joiner(row, p));
                // The row that moves up into place i waits for the next pass.
                source->remove(i);
            }
        }
        for (auto* column : {&queue.ringnames, &queue.contractdate, &queue.weeklywages, &queue.roles, &queue.values})
            popFront(*column);
    }
}

}  // namespace market
