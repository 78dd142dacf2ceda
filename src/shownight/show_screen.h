#pragma once
#include "ui/screen.h"

namespace game { class Game; }

namespace shownight {

class ShowScreen : public ui::Screen {
public:
    explicit ShowScreen(game::Game& game);
};

}  // namespace shownight
