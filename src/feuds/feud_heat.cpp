#include "feuds/feud_heat.h"

namespace feuds {

void checkforfeud(game::Game&) {}  // not built yet
void feudheat(game::Game&) {}      // not built yet

}  // namespace feuds
