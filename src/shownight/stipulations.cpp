#include "shownight/stipulations.h"

namespace shownight {

void stipulationsupdate(game::Game&) {}  // not built yet

}  // namespace shownight
