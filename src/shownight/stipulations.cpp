/*
 * Holds the twenty stipulations as one static table whose entries point at the world's text stores
 * for each stipulation's crowd interest and its days since use. A confirmed match, found by name
 * through findstipulation, is spent with usestipulation: it adds the interest and the
 * entertainment bonus to the night's totals, sets the injury odds and restarts the rest count.
 * stipulationsupdate runs once a day, ages every count and restores the interest on the day a rest
 * ends.
 */
#include "shownight/stipulations.h"

#include "game/game.h"
#include "state/value.h"

namespace shownight {

using state::text;
using state::val;
using W = shell::TitleScreen;

const std::array<Stipulation, 20>& stipulations() {
    static const std::array<Stipulation, 20> table = {{
        {"Cage Match", &W::cagematchpop, &W::cagematchdays, 30, 20, 60, 15, 35},
        {"Human Torch Match", &W::humantorchpop, &W::humantorchdays, 50, 30, 5, 30, 180},
        {"Inferno Match", &W::infernopop, &W::infernodays, 50, 30, 5, 30, 180},
        {"No Disqualification", &W::streetfightpop, &W::streetfightdays, 20, 25, 60, 8, 20},
        {"Strap Match", &W::strapmatchpop, &W::strapmatchdays, 10, 5, 9, 5, 20},
        {"Ladder Match", &W::ladderpop, &W::ladderdays, 40, 50, 40, 20, 120},
        {"Hardcore Match", &W::hardcorepop, &W::hardcoredays, 25, 30, 60, 10, 1},
        {"Falls Count Anywhere", &W::fallscountpop, &W::fallscountdays, 35, 30, 20, 15, 20},
        {"Hell In A Cell", &W::hellincellpop, &W::hellincelldays, 60, 50, 40, 20, 200},
        {"Triple Cage Match", &W::triplecagepop, &W::triplecagedays, 60, 50, 40, 20, 300},
        {"I Quit Match", &W::iquitpop, &W::iquitdays, 20, 20, 10, 10, 90},
        {"Table Match", &W::tablespop, &W::tablesdays, 35, 30, 15, 15, 20},
        {"Stretcher Match", &W::stretcherpop, &W::stretcherdays, 20, 25, 8, 10, 14},
        {"Ambulance Match", &W::ambulancepop, &W::ambulancedays, 25, 30, 7, 10, 14},
        {"First Blood Match", &W::firstbloodpop, &W::firstblooddays, 25, 10, 8, 10, 60},
        {"Last Man Standing Match", &W::lastmanpop, &W::lastmandays, 30, 10, 7, 15, 60},
        {"Tag Team Ladder Match", &W::laddertagpop, &W::laddertagdays, 50, 50, 15, 20, 150},
        {"Triple Threat Ladder Match", &W::laddertriplepop, &W::laddertripledays, 45, 45, 14, 15, 150},
        {"Tag Team Tables Match", &W::tagtablespop, &W::tagtablesdays, 40, 40, 15, 20, 90},
        {"Triple Threat Tables Match", &W::tripletablespop, &W::tripletablesdays, 45, 45, 15, 20, 90},
    }};
    return table;
}

// The comparison is exact and case-sensitive, so "cage match" finds nothing and gives null, which
// callers must check; a found pointer refers into the static table and stays valid for the whole
// run.
const Stipulation* findstipulation(std::string_view name) {
    for (const Stipulation& s : stipulations())
        if (s.text == name) return &s;
    return nullptr;
}

void usestipulation(game::Game& game, const Stipulation& s) {
    auto& night = game.night;
    std::string& pop = game.world.*s.pop;
    // The interest is read before it is spent, so the night gains its full value: a Cage Match at
    // its restored 30 adds 30 to the draw and its store falls to 15.
    state::add(night.totalpop, val(pop));
    state::add(night.totalent, s.entBonus);
    night.injuryrisk = text(s.injuryRisk);
    // Restarting the count at "0" means the next daily update makes it "1"; Hardcore Match, whose
    // rest is 1 day, is restored on that very update.
    game.world.*s.days = "0";
    state::add(pop, -s.popDrop);
}

void stipulationsupdate(game::Game& game) {
    for (const Stipulation& s : stipulations()) {
        std::string& days = game.world.*s.days;
        state::add(days, 1);
        // Only on the very day the rest ends: days already past it never restore.
        if (days == text(s.restDays)) game.world.*s.pop = text(s.startPop);
    }
}

}  // namespace shownight
