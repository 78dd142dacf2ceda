#pragma once
#include "ui/screen.h"

namespace game { class Game; }

namespace booking {

class NightStore : public ui::Screen {
public:
    explicit NightStore(game::Game& game);
};

}  // namespace booking
