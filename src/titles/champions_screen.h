#pragma once
#include "ui/screen.h"

namespace game { class Game; }

namespace titles {

class ChampionsScreen : public ui::Screen {
public:
    explicit ChampionsScreen(game::Game& game);
};

}  // namespace titles
