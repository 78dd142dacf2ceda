#pragma once
#include "ui/screen.h"

namespace game { class Game; }

namespace market {

class DealsScreen : public ui::Screen {
public:
    explicit DealsScreen(game::Game& game);
};

}  // namespace market
