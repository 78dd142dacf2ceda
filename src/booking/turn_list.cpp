#include "booking/turn_list.h"

#include <string>

#include "game/game.h"
#include "state/list.h"
#include "state/value.h"

namespace booking {

void updateturnslists(game::Game& game) {
    auto& names = game.profile.turnedlist;
    auto& days = game.profile.turnedlength;
    // The two lists stay parallel even if a loaded save left them uneven.
    days.resize(names.size());
    for (std::string& d : days) state::add(d, 1);
    for (size_t i = names.size(); i-- > 0;) {
        if (state::val(days[i]) > 150) {
            names.erase(names.begin() + static_cast<long>(i));
            days.erase(days.begin() + static_cast<long>(i));
        }
    }
}

}  // namespace booking
