#pragma once
#include <string>
#include <vector>

#include "ui/screen.h"

#include "game/fwd.h"

namespace titles {

// Belts 1 (world title) to 5 are singles titles; belt 6 the tag team titles.
constexpr int kBelts = 6;
constexpr int kTagBelt = 6;

// The six current title holders; the title histories live here too.
class ChampionsScreen : public ui::Screen {
public:
    explicit ChampionsScreen(game::Game& game);

    ui::Label heading{*this, "Label1"};
    ui::Label belt1Caption{*this, "Label2"};
    ui::Label belt1Champion{*this, "Label3", "Vacant"};
    ui::Label belt2Caption{*this, "Label4"};
    ui::Label belt2Champion{*this, "Label5", "Vacant"};
    ui::Label belt3Caption{*this, "Label6"};
    ui::Label belt3Champion{*this, "Label7", "Vacant"};
    ui::Label belt4Caption{*this, "Label8"};
    ui::Label belt4Champion{*this, "Label9", "Vacant"};
    ui::Label belt5Caption{*this, "Label10"};
    ui::Label belt5Champion{*this, "Label11", "Vacant"};
    ui::Label belt6Caption{*this, "Label12"};
    ui::Label belt6Champions{*this, "Label13", "Vacant"};
    ui::Label hint{*this, "Label15", "Click on a belt to see Title history"};
    ui::Label back{*this, "Label14", "Back to Main Screen"};
    // The two members of the tag champions; both empty while the titles are vacant.
    std::string tagchamp1;
    std::string tagchamp2;

    // Title histories of belts 1 to 6, oldest first.
    std::vector<std::string> belt1History, belt2History, belt3History, belt4History, belt5History,
        belt6History;

    // Belt ("1" to "6") whose history was opened last: the one a vacate acts on.
    std::string vacatenum;

    // Belt 1 to 6: its holder (belt 6: the tag titles' holder text), its
    // caption and its title history. Throws std::out_of_range for another number.
    ui::Label& holder(int belt);
    ui::Label& caption(int belt);
    std::vector<std::string>& history(int belt);
};

}  // namespace titles
