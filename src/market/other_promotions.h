#pragma once
// What the other promotions do with their rosters from day to day: an offer
// for one of the player's wrestlers, or a raid on another promotion.
#include "game/fwd.h"

namespace market {

// The promotion making today's move.
enum class Acting { rival = 1, third = 2, other = 3 };

// A record after the placeholder row, every one equally likely: 1 to count - 1.
// A roster holding only its placeholder row gives 0 and draws nothing.
int recordpick(game::Game& game, int count);

// An offer from `acting` for a random wrestler of the player's roster, when he
// qualifies and the offer list has room.
void offerevent(game::Game& game, Acting acting);

// The other promotions' move of the day: which promotion acts, then one offer
// or one raid.
void otherfedssign(game::Game& game);

}  // namespace market
