#pragma once
#include <string>

#include "ui/screen.h"

#include "game/fwd.h"

namespace events {

// The tournament bracket and the tournament's own totals.
class BracketScreen : public ui::Screen {
public:
    explicit BracketScreen(game::Game& game);

    ui::Label heading{*this, "label1"};

    std::string numchosen = "0";  // entrants picked so far
    std::string totalpop = "0";
    std::string totalent = "0";
    std::string worstmatch = "200";
    std::string bestmatch = "0";
};

}  // namespace events
