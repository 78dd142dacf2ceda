#pragma once
#include "ui/screen.h"

#include "game/fwd.h"

namespace market {

class DealsScreen : public ui::Screen {
public:
    explicit DealsScreen(game::Game& game);

    // Ring names of the pushed wrestlers, in the order the pushes were given.
    ui::ListBox pushList{*this, "List1"};
};

// The main screen's "Deals": the offers screen.
void opendeals(game::Game& game);

// The main screen's "Pushes": the push screen.
void openpushes(game::Game& game);

}  // namespace market
