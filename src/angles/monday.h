#pragma once
// The Monday show's opening line and the build-up story of its main event.
#include "game/fwd.h"
#include "matches/engine/lines.h"

namespace angles {

// Written before the last match of a Monday show runs.
void mondayangles(game::Game& game);

// The context every story starts from: the last match's (matches::matchContext),
// the promotion, the player, the interviewers and the holder and caption of
// belt 1. The Monday kinds name its fields but the match's roles and
// advantage holder, which are the last match's, no story's.
matches::LineContext mondayContext(game::Game& game);

}  // namespace angles
