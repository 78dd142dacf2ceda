#pragma once
#include "ui/screen.h"

namespace game { class Game; }

namespace shell {

class PromotionChoiceScreen : public ui::Screen {
public:
    explicit PromotionChoiceScreen(game::Game& game);
};

}  // namespace shell
