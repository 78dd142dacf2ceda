#include "shell/daily.h"

namespace shell {

void nextday(game::Game&) {}  // not built yet

}  // namespace shell
