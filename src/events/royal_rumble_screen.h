#pragma once
#include "ui/screen.h"

#include "game/fwd.h"

namespace events {

class RoyalRumbleScreen : public ui::Screen {
public:
    explicit RoyalRumbleScreen(game::Game& game);
};

}  // namespace events
