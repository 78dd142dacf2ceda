#pragma once
#include "ui/screen.h"

namespace game { class Game; }

namespace business {

class TvScreen : public ui::Screen {
public:
    explicit TvScreen(game::Game& game);
};

}  // namespace business
