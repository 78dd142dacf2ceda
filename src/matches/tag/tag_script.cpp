#include "matches/tag/tag_script.h"

#include "matches/engine/report.h"

namespace matches::tag {

// not built yet: the front has set the result line; only the filing.
void tagteam1(game::Game& game) { putintomatchlist(game); }

void tagteam2(game::Game&) {}  // not built yet

}  // namespace matches::tag
