#pragma once
#include "ui/screen.h"

namespace game { class Game; }

namespace booking {

class BookingScreen : public ui::Screen {
public:
    explicit BookingScreen(game::Game& game);
};

}  // namespace booking
