#pragma once
#include "ui/screen.h"

namespace game { class Game; }

namespace titles {

class TitleHistoryScreen : public ui::Screen {
public:
    explicit TitleHistoryScreen(game::Game& game);
};

}  // namespace titles
