#pragma once
#include "ui/screen.h"

namespace game { class Game; }

namespace merchandise {

class MerchandiseScreen : public ui::Screen {
public:
    explicit MerchandiseScreen(game::Game& game);
};

// The main screen's "Merchandise": the merchandise screen.
void openmerchandise(game::Game& game);

}  // namespace merchandise
