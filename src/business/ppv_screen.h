#pragma once
#include "ui/screen.h"

namespace game { class Game; }

namespace business {

class PpvScreen : public ui::Screen {
public:
    explicit PpvScreen(game::Game& game);
};

}  // namespace business
