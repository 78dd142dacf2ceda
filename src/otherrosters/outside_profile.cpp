/*
 * Opens and fills the profile of a wrestler clicked on the other rosters screen, reading his
 * record from the source roster that the heading names.
 */
#include "otherrosters/outside_profile.h"

#include "game/game.h"
#include "otherrosters/other_rosters_screen.h"
#include "otherrosters/outside_profile_screen.h"
#include "otherrosters/pages.h"
#include "roster/roles.h"

namespace otherrosters {

void rowclick(game::Game& game, int k) {
    const std::string name = game.otherRosters.row(k).name.caption;
    if (name.empty()) return;
    // The heading is set first because profilefill matches records against it.
    game.outsideProfile.wrestlername.caption = name;
    // When two rosters share one heading, the second's record overwrites the first's.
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
        p.tagteam.caption = roster::noneForNo(w.tagteam);
        p.alterego.caption = roster::noneForNo(w.alterego);
        p.faceheel.caption = w.heelface;
        // An empty role word leaves the earlier role in place, either "None" or the previous
        // profile's.
        if (std::string words = roster::roleWord(w.role); !words.empty()) p.role.caption = std::move(words);
    }
}

}  // namespace otherrosters
