#pragma once
#include <string>

#include "ui/screen.h"

namespace game { class Game; }

namespace shell {

// The main screen: calendar, balance and the menu of the running game.
class MainScreen : public ui::Screen {
public:
    explicit MainScreen(game::Game& game);

    ui::Label fulldate{*this, "fulldate"};
    ui::Label balance{*this, "balance"};

    // Calendar; every value is text.
    std::string day;     // weekday name
    std::string number;  // day of month
    std::string month;   // month name
    std::string year;

    // What a roster row click does: "n" profile, "y" match pick, "f" feud pick,
    // "t" tournament pick.
    std::string booking = "n";
};

}  // namespace shell
