#include "shell/new_game.h"

namespace shell {

void startnewgame(game::Game&) {}  // not built yet

}  // namespace shell
