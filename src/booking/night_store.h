#pragma once
#include <string>
#include <vector>

#include "ui/screen.h"

#include "game/fwd.h"

namespace booking {

// Never shown: tonight's card and what the night builds from it.
class NightStore : public ui::Screen {
public:
    explicit NightStore(game::Game& game);

    // Show segment lists: the lines played before matches 1 to 7.
    std::vector<std::string> angle1, angle2, angle3, angle4, angle5, angle6, angle7;
    // Filed reports of matches 1 to 7; match8 is the closing segment.
    std::vector<std::string> match1, match2, match3, match4, match5, match6, match7, match8;

    // Show night: the last show's TV rating and the rival's (after a PPV its gross
    // and buys); ratingextra is carried in saves only.
    std::string rating1;
    std::string rating2;
    std::string ratingextra = "0";
};

}  // namespace booking
