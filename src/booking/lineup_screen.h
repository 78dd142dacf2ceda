#pragma once
#include "ui/screen.h"

namespace game { class Game; }

namespace booking {

class LineUpScreen : public ui::Screen {
public:
    explicit LineUpScreen(game::Game& game);
};

}  // namespace booking
