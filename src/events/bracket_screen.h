#pragma once
#include "ui/screen.h"

namespace game { class Game; }

namespace events {

class BracketScreen : public ui::Screen {
public:
    explicit BracketScreen(game::Game& game);
};

}  // namespace events
