#include "contracts/training_camp.h"

namespace contracts {

void newprospect(game::Game&) {}  // not built yet

}  // namespace contracts
