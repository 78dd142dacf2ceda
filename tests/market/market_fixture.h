#pragma once
// The market tests' game: the rival and the third promotion, the names the
// transfer news and the rival's object go by and $1000 in the bank; and the
// rows they build.
#include <string>
#include <vector>

#include "shell/settings.h"
#include "support/rivals_game.h"

namespace market_test {

using Row = std::vector<std::string>;
namespace settings = shell::settings;

// A roster-table row in column order.
inline Row rosterRow(const std::string& name, const std::string& pop, const std::string& ent = "50",
                     const std::string& morale = "50", const std::string& value = "30000") {
    return {name, pop, ent, "5000", value, name + " bio", "2", "Face", "March 2002", "Drop", "no", "0", morale,
            "no", "no", "a chair", "p", "Flyer", "4"};
}

// A source-roster row in column order; prob "7" and the alter ego tell it from a transferred one.
inline Row sourceRow(const std::string& name, const std::string& pop, const std::string& ent = "50") {
    return {name, pop, ent, "4000", "60000", name + " bio", "3", "7", name + " II", "Heel",
            "Slam", "no", "a bat", "s", "Brawler", "5"};
}

struct MarketGame : testing_support::RivalsGame {
    MarketGame() : RivalsGame({"TCW", "Titan Circuit"}, {"XL", "Extreme League"}) {
        auto& info = game.world.info;
        settings::write(info, settings::transferNewsName, "the Titans");
        settings::write(info, settings::rivalObjectName, "Titan Circuit Wrestling");
        game.main.balance.caption = "1000";
    }
    shell::SourceRoster& set(const std::string& name) {
        auto& w = game.world;
        return name == "wcw" ? w.wcw : name == "wwf" ? w.wwf : name == "ecw" ? w.ecw : w.other;
    }
    static Row namesOf(const auto& table) {
        Row out;
        for (const auto& w : table) out.push_back(w.names);
        return out;
    }
    Row rivalRange() const { return {game.tv.opphighestrating, game.tv.opplowestrating}; }
};

}  // namespace market_test
