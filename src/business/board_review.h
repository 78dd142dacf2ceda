#pragma once
// The board's weekly review: the performance rating, warnings and dismissal.
#include "game/fwd.h"

namespace business {

// Saturday: the board scores the week, queues its verdict in the news and
// runs the warning period.
void weeklyreview(game::Game& game);

// The week's points over the six parts of the business, and the divisor:
// 100 for each part the board can judge.
struct BoardScore {
    double points = 0;
    double divisor = 0;
};
BoardScore boardscore(game::Game& game);

// The warning period and the verdict on this week's performance rating.
void boardverdict(game::Game& game, double rating);

// The rating on the main screen with its "%"; blank before the first review,
// as in a new game.
void showrating(game::Game& game);

}  // namespace business
