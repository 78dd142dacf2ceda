#pragma once
#include <string>
#include <vector>

#include "ui/screen.h"

#include "game/fwd.h"

namespace merchandise {

class MerchandiseScreen : public ui::Screen {
public:
    explicit MerchandiseScreen(game::Game& game);

    // Merchandise table, no placeholder row: subject, last week's takings, cost of
    // the standing order, and the standing order in items.
    std::vector<std::string> spaces;
    std::vector<std::string> made;
    std::vector<std::string> spent;
    std::vector<std::string> items;
};

// The main screen's "Merchandise": the merchandise screen.
void openmerchandise(game::Game& game);

}  // namespace merchandise
