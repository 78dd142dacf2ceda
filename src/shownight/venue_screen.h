#pragma once
#include "ui/screen.h"

namespace game { class Game; }

namespace shownight {

class VenueScreen : public ui::Screen {
public:
    explicit VenueScreen(game::Game& game);
};

}  // namespace shownight
