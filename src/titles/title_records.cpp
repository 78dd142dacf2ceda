/*
 * Title helpers over four stores of the game: the promotion settings for belt names,
 * game.titleHistory for current and record reigns, game.champions for holders and history lists,
 * and game.lineup for a working copy of the holders during a show. loadworkingchamps and
 * copybackworkingchamps move holders into and out of that copy, both through workingchamp, so its
 * belt mapping governs both directions.
 */
#include "titles/title_records.h"

#include <stdexcept>

#include "game/game.h"
#include "shell/settings.h"
#include "state/value.h"

namespace titles {

std::string beltname(const game::Game& game, int belt) {
    return shell::settings::read(game.world.info, shell::settings::beltName(belt));
}

bool isbelt(const game::Game& game, int belt, const std::string& title) {
    // Checking the title first means a belt whose settings name is itself "None" or empty still
    // matches no title.
    if (title.empty() || title == "None") return false;
    return beltname(game, belt) == title;
}

bool endreign(game::Game& game, int belt, const std::string& outgoing) {
    auto& h = game.titleHistory;
    std::string& current = h.currentreign(belt);
    // The lengths are compared as numbers through state::val, so a tie keeps the older record:
    // current "30" against record "30" gives false, and only the reset to "0" happens.
    const bool record = state::val(current) > state::val(h.recordLength(belt));
    if (record) {
        h.recordLength(belt) = current;
        h.recordHolder(belt) = outgoing;
    }
    current = "0";
    return record;
}

void addhistoryline(game::Game& game, int belt, const std::string& text) {
    const auto& m = game.main;
    game.champions.history(belt).push_back(m.month + " " + m.number + " " + m.year + " " + text);
}

std::string& workingchamp(game::Game& game, int belt) {
    auto& l = game.lineup;
    switch (belt) {
    case 1: return l.worldchamp;
    case 2: return l.secondchamp;
    case 3: return l.thirdchamp;
    case 4: return l.cruiserchamp;
    case 5: return l.hardcorechamp;
    case 6: return l.tagchamp;
    }
    throw std::out_of_range("no belt " + state::text(belt));
}

void loadworkingchamps(game::Game& game) {
    auto& c = game.champions;
    for (int belt = 1; belt <= kBelts; ++belt) workingchamp(game, belt) = c.holder(belt).caption;
    game.lineup.tagchamp1 = c.tagchamp1;
    game.lineup.tagchamp2 = c.tagchamp2;
}

void copybackworkingchamps(game::Game& game) {
    auto& c = game.champions;
    for (int belt = 1; belt <= kBelts; ++belt) c.holder(belt).caption = workingchamp(game, belt);
    c.tagchamp1 = game.lineup.tagchamp1;
    c.tagchamp2 = game.lineup.tagchamp2;
}

}  // namespace titles
