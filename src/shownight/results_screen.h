#pragma once
#include "ui/screen.h"

#include "game/fwd.h"

namespace shownight {

// The results of tonight's show.
class ResultsScreen : public ui::Screen {
public:
    explicit ResultsScreen(game::Game& game);

    ui::Label heading{*this, "label1", "Results"};
    // Rows of matches 6 and 7, shown on a PPV night.
    ui::Label match6{*this, "match6"};
    ui::Label matchtype6{*this, "matchtype6"};
    ui::Label match7{*this, "match7"};
    ui::Label matchtype7{*this, "matchtype7"};
};

}  // namespace shownight
