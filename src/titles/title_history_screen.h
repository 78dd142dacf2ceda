#pragma once
#include <string>

#include "ui/screen.h"

#include "game/fwd.h"

namespace titles {

class TitleHistoryScreen : public ui::Screen {
public:
    explicit TitleHistoryScreen(game::Game& game);

    // Days the present holder of belts 1 to 6 has held the belt.
    std::string currentreign1, currentreign2, currentreign3, currentreign4, currentreign5, currentreign6;
};

}  // namespace titles
