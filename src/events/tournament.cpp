#include "events/tournament.h"

namespace events {

void tournament(game::Game&) {}  // not built yet

}  // namespace events
