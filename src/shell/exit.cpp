#include "shell/exit.h"

#include "game/game.h"
#include "shell/calendar.h"

namespace shell {

void confirmexit(game::Game& game) {
    if (game.dialogs.confirm("Are you sure you want to quit Brawlhaven?")) throw game::ProgramEnd{};
}

void closewindow(game::Game& game) {
    // The calendar is empty until a new game or a load has filled it.
    if (game.main.calendar() == state::Calendar{}) throw game::ProgramEnd{};
    confirmexit(game);
}

}  // namespace shell
