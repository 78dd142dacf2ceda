#pragma once
#include "ui/screen.h"

#include "game/fwd.h"

namespace contracts {

class NegotiationScreen : public ui::Screen {
public:
    explicit NegotiationScreen(game::Game& game);
};

}  // namespace contracts
