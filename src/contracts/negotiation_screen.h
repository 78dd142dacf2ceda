#pragma once
#include "ui/screen.h"

namespace game { class Game; }

namespace contracts {

class NegotiationScreen : public ui::Screen {
public:
    explicit NegotiationScreen(game::Game& game);
};

}  // namespace contracts
