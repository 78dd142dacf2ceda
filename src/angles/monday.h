#pragma once
// The Monday show's opening line and the build-up story of its main event.
#include "game/fwd.h"
#include "matches/engine/lines.h"

namespace angles {

// Written before the last match of a Monday show runs.
void mondayangles(game::Game& game);

// The context every story starts from: the last match's (matchContext), the
// promotion, the player, the interviewers, belt 1's holder and caption. The
// Monday kinds name all its fields but the match's roles and advantage
// holder: those are the last match's, no story's.
matches::LineContext mondayContext(game::Game& game);

}  // namespace angles
