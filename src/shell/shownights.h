#pragma once
// The end of "Next Day": tonight's show, if today has one.
#include "game/fwd.h"

namespace shell {

// Clears what the last show left, then opens a TV show night (Monday, and the
// midweek show's day) or the PPV Sunday, or the King Of The Ring picks. A
// night no match fits is not held: told, nothing paid, the main screen stays.
void shownights(game::Game& game);

// A TV show night: its production cost, then the booking screen's format choice.
void opentvshow(game::Game& game, int showNameItem, int pictureItem);

// The PPV Sunday of the month.
bool isppvsunday(game::Game& game);

}  // namespace shell
