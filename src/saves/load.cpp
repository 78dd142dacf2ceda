#include "saves/load.h"

namespace saves {

void openloadpanel(game::Game&) {}  // not built yet

}  // namespace saves
