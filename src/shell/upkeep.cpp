#include "shell/upkeep.h"

namespace shell {

void confirmexit(game::Game&) {}  // not built yet

}  // namespace shell
