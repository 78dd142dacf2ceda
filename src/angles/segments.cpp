#include "angles/segments.h"

namespace angles {

void mondayangles(game::Game&) {}   // not built yet

}  // namespace angles
