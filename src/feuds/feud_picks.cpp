#include "feuds/feud_picks.h"

namespace feuds {

void putonfeud(game::Game&) {}  // not built yet

}  // namespace feuds
