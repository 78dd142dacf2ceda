#pragma once
#include "ui/screen.h"

namespace game { class Game; }

namespace booking {

class ProfileScreen : public ui::Screen {
public:
    explicit ProfileScreen(game::Game& game);
};

}  // namespace booking
