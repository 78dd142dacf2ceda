#pragma once
#include "ui/screen.h"

#include "game/fwd.h"

namespace otherrosters {

class OtherRostersScreen : public ui::Screen {
public:
    explicit OtherRostersScreen(game::Game& game);
};

// The main screen's main rival button: the other rosters screen on that roster.
void openrivalroster(game::Game& game);

// The main screen's third promotion button: the other rosters screen on that roster.
void openthirdroster(game::Game& game);

// The main screen's "More": the other rosters screen on the "Other" roster.
void openmorerosters(game::Game& game);

}  // namespace otherrosters
