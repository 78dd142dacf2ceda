#pragma once
#include "ui/screen.h"

#include "game/fwd.h"

namespace otherrosters {

class OutsideProfileScreen : public ui::Screen {
public:
    explicit OutsideProfileScreen(game::Game& game);

    // Also the subject of a contract negotiation.
    ui::Label wrestlername{*this, "wrestlername"};
    ui::Label wages{*this, "wages"};
    ui::Label role{*this, "role"};
};

}  // namespace otherrosters
