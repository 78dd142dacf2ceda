#pragma once
#include "ui/screen.h"

#include "game/fwd.h"

namespace shownight {

class VenueScreen : public ui::Screen {
public:
    explicit VenueScreen(game::Game& game);
};

}  // namespace shownight
