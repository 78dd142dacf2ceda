#pragma once
// Scripts of the singles stipulation matches: cage, hardcore, ladder and no disqualification.
#include "game/fwd.h"

namespace matches::special {

// Whole cage matches: escape rules under promotion profile "1", inside rules
// under "2".
void wwfcage(game::Game& game);
void wcwcage(game::Game& game);
// A whole hardcore match.
void hardcore(game::Game& game);
// After the singles front: the ladder and the no-disqualification scripts.
void laddermatch(game::Game& game);
void nodq(game::Game& game);

}  // namespace matches::special
