#include "angles/segments.h"

namespace angles {

void midweekangles(game::Game&) {}  // not built yet

}  // namespace angles
