#pragma once
// The other promotions' moves and the contracts that come and go with the days.
namespace game { class Game; }

namespace market {

// The other promotions' move of the day: a signing between them, or an offer.
void otherfedssign(game::Game& game);

// 1 January: the years to retirement count down, and some retire.
void retirements(game::Game& game);

// The 1st: contracts ending this month leave the roster.
void contractexpire(game::Game& game);

// The 7th and 14th: news of contracts that run out at the end of this month.
void contractwarning(game::Game& game);

}  // namespace market
