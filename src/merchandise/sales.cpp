#include "merchandise/sales.h"

namespace merchandise {

void merchandisesales(game::Game&) {}  // not built yet

}  // namespace merchandise
