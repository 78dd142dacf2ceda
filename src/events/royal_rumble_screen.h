#pragma once
#include "ui/screen.h"

namespace game { class Game; }

namespace events {

class RoyalRumbleScreen : public ui::Screen {
public:
    explicit RoyalRumbleScreen(game::Game& game);
};

}  // namespace events
