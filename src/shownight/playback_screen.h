#pragma once
#include "ui/screen.h"

namespace game { class Game; }

namespace shownight {

class PlaybackScreen : public ui::Screen {
public:
    explicit PlaybackScreen(game::Game& game);
};

}  // namespace shownight
