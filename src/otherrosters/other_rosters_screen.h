#pragma once
#include "ui/screen.h"

namespace game { class Game; }

namespace otherrosters {

class OtherRostersScreen : public ui::Screen {
public:
    explicit OtherRostersScreen(game::Game& game);
};

}  // namespace otherrosters
