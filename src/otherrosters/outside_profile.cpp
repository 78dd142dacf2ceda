#include "otherrosters/outside_profile.h"

#include "game/game.h"
#include "otherrosters/other_rosters_screen.h"
#include "otherrosters/outside_profile_screen.h"
#include "otherrosters/pages.h"

namespace otherrosters {

namespace {

std::string noneFor(const std::string& item) { return item == "no" ? "None" : item; }

}  // namespace

void rowclick(game::Game& game, int k) {
    const std::string name = game.otherRosters.row(k).name.caption;
    if (name.empty()) return;
    game.outsideProfile.wrestlername.caption = name;
    for (shell::SourceRoster* source : shownrosters(game)) profilefill(game, *source);
    game.outsideProfile.show();
    game.otherRosters.hide();
}

void profilefill(game::Game& game, const shell::SourceRoster& source) {
    OutsideProfileScreen& p = game.outsideProfile;
    const std::string name = p.wrestlername.caption;
    for (int i = 1; i < source.count(); ++i) {
        const shell::SourceWrestler& w = source[i];
        if (w.names != name) continue;
        p.description.caption = w.desc;
        p.pop.caption = w.pop;
        p.ent.caption = w.ent;
        p.wages.caption = w.wages;
        p.price.caption = w.value;
        p.tagteam.caption = noneFor(w.tagteam);
        p.alterego.caption = noneFor(w.alterego);
        p.faceheel.caption = w.heelface;
        if (w.role == "1") p.role.caption = "Lower Card Worker";
        if (w.role == "2") p.role.caption = "Mid Card Worker";
        if (w.role == "3") p.role.caption = "Upper Card Worker";
    }
}

}  // namespace otherrosters
