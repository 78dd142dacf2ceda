#include "matches/singles/singles_finishes.h"

namespace matches::singles {

void singlematchendings2(game::Game&) {}  // not built yet

}  // namespace matches::singles
