#pragma once
#include "ui/screen.h"

namespace game { class Game; }

namespace feuds {

class FeudScreen : public ui::Screen {
public:
    explicit FeudScreen(game::Game& game);
};

}  // namespace feuds
