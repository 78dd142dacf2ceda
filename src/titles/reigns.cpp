#include "titles/reigns.h"

#include "contracts/news.h"
#include "game/game.h"
#include "shell/settings.h"
#include "state/value.h"
#include "titles/champions_screen.h"

namespace titles {

using state::text;
using state::val;

void recordreignupdate(game::Game& game) {
    auto& c = game.champions;
    auto& h = game.titleHistory;
    for (int belt = 1; belt <= kBelts; ++belt) {
        const std::string& holder = c.holder(belt).caption;
        if (holder == "Vacant") continue;
        std::string& current = h.currentreign(belt);
        state::add(current, 1);
        if (val(h.recordLength(belt)) + 1 == val(current))
            contracts::appendnews(game, holder + (belt == kTagBelt ? " have" : " has") +
                                            " broken the previous record for the longest reign as " +
                                            c.caption(belt).caption + ".");
    }
}

void frequencytitlechanges(game::Game& game) {
    auto& w = game.world;
    if (w.startday != game.main.number) return;
    auto& tv = game.tv;
    const double world = val(w.belt1count);
    const double second = val(w.belt2count);
    if (world > 5) {
        contracts::appendnews(game, "The fans feel that the World Title is being defended too often.");
        state::add(tv.show1aud, -2);
    }
    if (world < 2) {
        contracts::appendnews(game, "The fans feel that the World Title isn't being defended enough.");
        state::add(tv.show1aud, -2);
    }
    const std::string name = shell::settings::read(w.info, shell::settings::beltName(2));
    if (second > 6) {
        contracts::appendnews(game, "The fans feel that the " + name + " is being defended too often.");
        state::add(tv.show1aud, -1);
        state::add(tv.show2aud, -1);
    }
    if (second < 3) {
        contracts::appendnews(game, "The fans feel that the " + name + " isn't being defended enough.");
        state::add(tv.show1aud, -1);
        state::add(tv.show2aud, -1);
    }
    for (std::string* count : {&w.belt1count, &w.belt2count, &w.belt3count, &w.belt4count, &w.belt5count,
                               &w.belt6count})
        *count = "0";
}

}  // namespace titles
