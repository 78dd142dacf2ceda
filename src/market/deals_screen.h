#pragma once
#include <string>
#include <vector>

#include "ui/screen.h"

#include "game/fwd.h"

namespace market {

class DealsScreen : public ui::Screen {
public:
    explicit DealsScreen(game::Game& game);

    // Ring names of the pushed wrestlers, in the order the pushes were given.
    ui::ListBox pushList{*this, "List1"};

    // Offer list: the wrestler wanted, the offering promotion, the amount and the days.
    std::vector<std::string> names;
    std::vector<std::string> feds;
    std::vector<std::string> offers;
    std::vector<std::string> days;
};

// The main screen's "Deals": the offers screen.
void opendeals(game::Game& game);

// The main screen's "Pushes": the push screen.
void openpushes(game::Game& game);

}  // namespace market
