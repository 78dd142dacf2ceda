#include "market/daily_upkeep.h"

namespace market {

void otherfedssign(game::Game&) {}  // not built yet
void retirements(game::Game&) {}  // not built yet
void contractexpire(game::Game&) {}  // not built yet
void contractwarning(game::Game&) {}  // not built yet

}  // namespace market
