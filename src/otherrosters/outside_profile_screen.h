#pragma once
#include "ui/screen.h"

namespace game { class Game; }

namespace otherrosters {

class OutsideProfileScreen : public ui::Screen {
public:
    explicit OutsideProfileScreen(game::Game& game);
};

}  // namespace otherrosters
