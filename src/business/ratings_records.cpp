/*
 * Files the Monday head-to-head. The player's and the rival's ratings go into the TV screen's two
 * columns by profile. The player's highest and lowest ratings and his run of Mondays ahead are
 * updated, and the longest-lead line is rebuilt. playersmondayrating reads the player's column
 * back by profile.
 */
#include "business/ratings_records.h"

#include "game/game.h"
#include "shell/settings.h"
#include "state/value.h"

namespace business {

using state::text;
using state::val;

namespace {

std::string profileOf(const game::Game& game) {
    return shell::settings::read(game.world.info, shell::settings::profile);
}

}  // namespace

void putonratingsinfo(game::Game& game) {
    auto& tv = game.tv;
    const std::string& own = game.night.rating1;
    const std::string& rival = game.night.rating2;
    // The profile "1" promotion's show is always the left column.
    if (profileOf(game) != "2") {
        tv.nitrorating.caption = rival;
        tv.rawrating.caption = own;
    } else {
        tv.nitrorating.caption = own;
        tv.rawrating.caption = rival;
    }

    // An empty record means the first Tuesday, so the record takes the rating as it is. After
    // that, comparisons use numeric values, not text.
    if (tv.highest.caption.empty() || val(tv.highest.caption) < val(own)) tv.highest.caption = own;
    if (tv.lowest.caption.empty() || val(tv.lowest.caption) > val(own)) tv.lowest.caption = own;

    // A tie breaks the run. A lead adds one and lifts comm1b when the run beats it; for example, a
    // run of 4 over a record of 3 makes comm1b "4".
    if (val(rival) >= val(own)) {
        tv.inarow.caption = "0";
    } else {
        state::add(tv.inarow.caption, 1);
        if (val(tv.comm1b) < val(tv.inarow.caption)) tv.comm1b = tv.inarow.caption;
    }
    showlongestlead(game);
}

void showlongestlead(game::Game& game) {
    auto& tv = game.tv;
    // Only the text "1" takes the singular, so "0" reads "0 weeks".
    tv.show2.caption = tv.comm1b + (tv.comm1b == "1" ? " week" : " weeks");
}

const std::string* playersmondayrating(const game::Game& game) {
    const std::string profile = profileOf(game);
    // Profile "1" reads rawrating, the column where putonratingsinfo puts the player's rating
    // under any profile but "2".
    if (profile == "1") return &game.tv.rawrating.caption;
    if (profile == "2") return &game.tv.nitrorating.caption;
    return nullptr;
}

}  // namespace business
