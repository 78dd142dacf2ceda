#pragma once
// The news queue: every part of the game reports here, and the news screen
// shows the sentences one at a time, oldest first.
#include <string>

#include "game/fwd.h"

namespace contracts {

// The board's notice that ends the game once the player has read it.
constexpr const char* kDismissalNotice =
    "Your 6 week period is now over. Unfortunately you have failed to show enough improvement to justify "
    "the continuation of your contract. It is hereby terminated.";

// Appends one finished sentence at the end of the queue.
void appendnews(game::Game& game, std::string sentence);

// The news screen's "OK": the dismissal notice ends the game after its
// farewell; otherwise the next sentence, or back to the main screen.
void nextnews(game::Game& game);

}  // namespace contracts
