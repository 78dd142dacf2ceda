#include "contracts/prospects.h"

namespace contracts {

void newprospect(game::Game&) {}  // not built yet

}  // namespace contracts
