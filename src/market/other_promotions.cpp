#include "market/other_promotions.h"

namespace market {

void otherfedssign(game::Game&) {}  // not built yet

}  // namespace market
