#include "business/daily_upkeep.h"

namespace business {

void putonratingsinfo(game::Game&) {}  // not built yet
void effectratings(game::Game&) {}  // not built yet
void weeklyreview(game::Game&) {}  // not built yet
void PPV(game::Game&) {}  // not built yet
void updatenextppv(game::Game&) {}  // not built yet

}  // namespace business
