#include "titles/daily_upkeep.h"

namespace titles {

void recordreignupdate(game::Game&) {}  // not built yet
void frequencytitlechanges(game::Game&) {}  // not built yet
void worldtitlevalue(game::Game&) {}  // not built yet

}  // namespace titles
