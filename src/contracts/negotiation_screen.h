#pragma once
#include <string>
#include <vector>

#include "ui/screen.h"

#include "game/fwd.h"

namespace contracts {

class NegotiationScreen : public ui::Screen {
public:
    explicit NegotiationScreen(game::Game& game);

    // Pending-contract queue: ring name, weekly wage, permission fee, contract expiry, role.
    std::vector<std::string> ringnames;
    std::vector<std::string> weeklywages;
    std::vector<std::string> values;
    std::vector<std::string> contractdate;
    std::vector<std::string> roles;
};

}  // namespace contracts
