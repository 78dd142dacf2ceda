#include "booking/turn_list.h"

namespace booking {

void updateturnslists(game::Game&) {}  // not built yet

}  // namespace booking
