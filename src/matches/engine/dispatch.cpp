#include "matches/engine/dispatch.h"

namespace matches {

void matchcreator(game::Game&) {}  // not built yet

}  // namespace matches
