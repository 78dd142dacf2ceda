#include "titles/champion_colours.h"

#include <string>
#include <vector>

#include "game/game.h"

namespace titles {

void showchampions(game::Game& game) {
    roster::RosterScreen& r = game.roster;
    for (int k = 1; k <= roster::kRows; ++k) r.row(k).name.backColour = roster::kNormalRow;

    ChampionsScreen& c = game.champions;
    // The tag titles count by each member's own name, never by the team's caption.
    std::vector<const std::string*> holders;
    for (int belt = 1; belt < kTagBelt; ++belt) holders.push_back(&c.holder(belt).caption);
    holders.push_back(&c.tagchamp1);
    holders.push_back(&c.tagchamp2);
    for (int k = 1; k <= roster::kRows; ++k) {
        ui::Label& name = r.row(k).name;
        // A blank row is nobody: vacant tag titles leave both members empty.
        if (name.caption.empty()) continue;
        for (const std::string* h : holders)
            if (name.caption == *h) {
                name.backColour = roster::kChampionRow;
                break;
            }
    }
}

}  // namespace titles
