#pragma once
#include "roster/roster_table.h"
#include "ui/screen.h"

namespace game { class Game; }

namespace roster {

// The roster screen and the roster table it keeps.
class RosterScreen : public ui::Screen {
public:
    explicit RosterScreen(game::Game& game);

    RosterTable table;
};

// The main screen's "Roster": the roster screen in booking mode "n".
void showroster(game::Game& game);

}  // namespace roster
