#pragma once
#include "ui/screen.h"

namespace game { class Game; }

namespace contracts {

class NewsScreen : public ui::Screen {
public:
    explicit NewsScreen(game::Game& game);
};

}  // namespace contracts
