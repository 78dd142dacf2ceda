#pragma once
#include <string>
#include <vector>

#include "ui/screen.h"

#include "game/fwd.h"

namespace titles {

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
    // The two members of the tag champions; both empty while the titles are vacant.
    std::string tagchamp1;
    std::string tagchamp2;

    // Title histories of belts 1 to 6, oldest first.
    std::vector<std::string> belt1History, belt2History, belt3History, belt4History, belt5History,
        belt6History;
};

// The main screen's "Championships": the champions screen.
void openchampions(game::Game& game);

}  // namespace titles
