#include "booking/night_store.h"

#include "game/game.h"

namespace booking {

NightStore::NightStore(game::Game& game) : ui::Screen(game.desktop, "Form14") {}

}  // namespace booking
