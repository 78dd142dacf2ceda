#pragma once
#include "ui/screen.h"

#include "game/fwd.h"

namespace otherrosters {

class OutsideProfileScreen : public ui::Screen {
public:
    explicit OutsideProfileScreen(game::Game& game);
};

}  // namespace otherrosters
