#pragma once
#include "ui/screen.h"

#include "game/fwd.h"

namespace merchandise {

class MerchandiseScreen : public ui::Screen {
public:
    explicit MerchandiseScreen(game::Game& game);
};

// The main screen's "Merchandise": the merchandise screen.
void openmerchandise(game::Game& game);

}  // namespace merchandise
