#pragma once
// The optional challenge of the promotion settings: started on the first
// "Next Day", counted in whole weeks, judged once when the count reaches its
// length. A failed challenge ends the program.
#include "game/fwd.h"

namespace shell {

// The first step of "Next Day", on the weekday shown before the calendar moves.
void challengecheck(game::Game& game);

}  // namespace shell
