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

    // Record reigns of belts 1 to 6: the holder ("No Record Yet" = none) and the length in days.
    std::string belt1holder = "No Record Yet";
    std::string belt2holder = "No Record Yet";
    std::string belt3holder = "No Record Yet";
    std::string belt4holder = "No Record Yet";
    std::string belt5holder = "No Record Yet";
    std::string belt6holder = "No Record Yet";
    std::string belt1length = "0";
    std::string belt2length = "0";
    std::string belt3length = "0";
    std::string belt4length = "0";
    std::string belt5length = "0";
    std::string belt6length = "0";
};

}  // namespace titles
