#pragma once
#include <string>

#include "ui/screen.h"

#include "game/fwd.h"

namespace business {

// The PPV promotion screen: the next PPV, its date, and its promotion.
class PpvScreen : public ui::Screen {
public:
    explicit PpvScreen(game::Game& game);

    ui::Label heading{*this, "Label1", "Pay Per View"};
    ui::Label promointro{*this, "promointro"};
    ui::Label buyBasic{*this, "Label2", "Basic Promotion - $250,000"};
    ui::Label buyRegular{*this, "Label3", "Regular Promotion - $500,000"};
    ui::Label buyExtensive{*this, "Label4", "Extensive Promotion - $1,000,000"};
    static constexpr int kLevels = 3;
    // Button k (1 to 3) of the promotion levels.
    ui::Label& levelButton(int k);
    ui::Label ok{*this, "Label5", "OK"};  // in buyBasic's place once a level is bought
    ui::Label back{*this, "Label6", "Back"};  // leaves without buying

    // PPV hype gathered so far, and the promotion level bought ("0" none), added to it every day.
    std::string extrapop = "0";
    std::string levelofpromotion = "0";
};

}  // namespace business
