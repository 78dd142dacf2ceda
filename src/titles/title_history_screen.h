#pragma once
#include <string>

#include "ui/screen.h"

namespace game { class Game; }

namespace titles {

class TitleHistoryScreen : public ui::Screen {
public:
    explicit TitleHistoryScreen(game::Game& game);

    // Days the present holder of belts 1 to 6 has held the belt.
    std::string currentreign1, currentreign2, currentreign3, currentreign4, currentreign5, currentreign6;
};

}  // namespace titles
