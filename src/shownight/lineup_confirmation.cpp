#include "shownight/lineup_confirmation.h"

namespace shownight {

void confirmmatch(game::Game&) {}  // not built yet

}  // namespace shownight
