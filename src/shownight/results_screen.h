#pragma once
#include "ui/screen.h"

namespace game { class Game; }

namespace shownight {

class ResultsScreen : public ui::Screen {
public:
    explicit ResultsScreen(game::Game& game);
};

}  // namespace shownight
