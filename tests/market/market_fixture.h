#pragma once
// A game with three other promotions, each roster holding its placeholder row,
// and a roster table holding only its own.
#include <string>
#include <vector>

#include "shell/settings.h"
#include "support/harness.h"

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

struct MarketGame : testing_support::TestGame {
    MarketGame() {
        auto& info = game.world.info;
        settings::write(info, settings::transferNewsName, "the Titans");
        settings::write(info, settings::rivalCode, "TCW");
        settings::write(info, settings::rivalObjectName, "Titan Circuit Wrestling");
        settings::write(info, settings::rivalDisplayName, "Titan Circuit");
        settings::write(info, settings::thirdCode, "XL");
        settings::write(info, settings::thirdDisplayName, "Extreme League");
        settings::write(info, settings::profile, "1");
        for (auto* r : rosters()) r->append(Row{"Nobody"});
        game.roster.table.append(Row{"Placeholder"});
        auto& tv = game.tv;
        tv.opphighestrating = "600";
        tv.opplowestrating = "300";
        tv.show1aud = tv.show1att = tv.show2aud = tv.show2att = tv.ppvaud = tv.ppvatt = "1000";
        game.main.balance.caption = "1000";
    }
    std::vector<shell::SourceRoster*> rosters() {
        auto& w = game.world;
        return {&w.wcw, &w.wwf, &w.ecw, &w.other};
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
    Row audience() const {
        const auto& tv = game.tv;
        return {tv.show1aud, tv.show1att, tv.show2aud, tv.show2att, tv.ppvaud, tv.ppvatt};
    }
    Row rivalRange() const { return {game.tv.opphighestrating, game.tv.opplowestrating}; }
};

}  // namespace market_test
