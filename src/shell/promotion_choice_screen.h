#pragma once
#include "ui/screen.h"

#include "game/fwd.h"

namespace shell {

// The promotion choice of a new game: two logos; hovering shows a promotion's
// name and description, a click starts the game with it.
class PromotionChoiceScreen : public ui::Screen {
public:
    explicit PromotionChoiceScreen(game::Game& game);

    ui::Label heading{*this, "Label1", "Choose Your Promotion  "};
    ui::Image firstLogo{*this, "Image1"};
    ui::Image secondLogo{*this, "Image2"};
    ui::Label promotionName{*this, "Label2"};
    ui::Label promotionDescription{*this, "Label5",
                                   "Welcome to Brawlhaven. Please select which promotion you wish to take control of."};
};

}  // namespace shell
