#pragma once
#include <string>

#include "ui/screen.h"

#include "game/fwd.h"

namespace business {

class PpvScreen : public ui::Screen {
public:
    explicit PpvScreen(game::Game& game);

    // PPV hype gathered so far, and the promotion level bought ("0" none), added to it every day.
    std::string extrapop = "0";
    std::string levelofpromotion = "0";
};

// The main screen's "Pay Per View": the PPV promotion screen.
void openppv(game::Game& game);

}  // namespace business
