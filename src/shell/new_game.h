#pragma once
// A new game: the player's name and the source rosters ("START NEW GAME"),
// then the promotion choice, whose click builds everything else.
#include "game/fwd.h"

namespace shell {

// The two pictures of the promotion choice screen: the first (left) is the
// promotion of "wwfinfo.txt", the second (right) that of "wcwinfo.txt".
enum class Promotion { first, second };

// "START NEW GAME": the player's name, the source rosters, the manager lists
// and the two logos; then the promotion choice.
void startnewgame(game::Game& game);

// The mouse over a picture: that promotion's name and description.
void showpromotion(game::Game& game, Promotion promotion);

// A click on a picture: the start data, the promotion settings list, the
// starting roster and the main screen.
void choosepromotion(game::Game& game, Promotion promotion);

}  // namespace shell
